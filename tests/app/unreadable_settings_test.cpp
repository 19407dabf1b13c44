// A "Config.cfg" that is there but cannot be read, through the real program:
// the game runs on the defaults and says so once at start, and the file stays
// as it was until the player confirms the options.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "program_fixture.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using tidewick::test::ProgramRun;
using tidewick::test::RunProgram;

// The title sequence, then the options chosen from the main menu and OK
// pressed once the panel stands still.
constexpr const char* kConfirmOptionsScript =
    "wait 20000\ntap 189 138\nwait 200\ntap 189 138\nwait 2000\ntap 150 269\nwait 2000\n";

class UnreadableSettingsTest : public ::testing::Test {
 protected:
  tidewick::test::ProgramDir dir;
  fs::path In(const std::string& name) const { return fs::path(dir.PathUtf8()) / name; }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  // The program's trace of a run of `script`.
  std::string Run(const std::string& script) {
    const std::string scriptPath = In("script.txt").string();
    std::ofstream(scriptPath) << script;
    const std::string trace = In("trace.txt").string();
    const ProgramRun run =
        RunProgram("--headless --dir " + dir.PathUtf8() + " --trace " + trace + " --script " + scriptPath, 30);
    EXPECT_EQ(run.status, 0) << run.output;
    return Contents(trace);
  }
};

struct Unreadable {
  const char* what;
  std::function<void(const fs::path&)> make;
  std::function<bool(const fs::path&)> leftAsItWas;
};

TEST_F(UnreadableSettingsTest, RunsOnTheDefaultsWarnsOnceAndLeavesTheFile) {
  const Unreadable cases[] = {
      {"a folder",
       [](const fs::path& p) {
         fs::create_directory(p);
         std::ofstream(p / "inside") << "kept";
       },
       [](const fs::path& p) { return fs::is_directory(p) && Contents(p / "inside") == "kept"; }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(In("Config.cfg"));
    c.make(In("Config.cfg"));
    const std::string trace = Run("wait 20000\n");
    EXPECT_EQ(Count(trace, " msgbox Could not read the settings!\n"), 1u) << trace;
    EXPECT_EQ(Count(trace, " sound warn.shw"), 1u);
    // The title sequence at the defaults' volume, level 5.
    EXPECT_NE(trace.find(" volume 7fff7fff"), std::string::npos);
    EXPECT_EQ(Count(trace, " write Config.cfg"), 0u);
    EXPECT_TRUE(c.leftAsItWas(In("Config.cfg")));
    EXPECT_FALSE(fs::exists(In("Config.cfg.new")));
  }
}

TEST_F(UnreadableSettingsTest, OkInTheOptionsReplacesIt) {
  ASSERT_EQ(::mkfifo(In("Config.cfg").c_str(), 0644), 0);
  const std::string trace = Run(kConfirmOptionsScript);
  EXPECT_EQ(Count(trace, " msgbox "), 1u) << trace;
  EXPECT_EQ(Count(trace, " write Config.cfg.new"), 1u) << trace;
  ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(In("Config.cfg"))));
  EXPECT_EQ(Contents(In("Config.cfg")), std::string("\x01\x01\x00\x05\x00\x00\x00\x05\x00\x01\x00", 11));
}

// The first start, and only that, writes the settings without a word.
TEST_F(UnreadableSettingsTest, AMissingFileIsWrittenSilently) {
  fs::remove(In("Config.cfg"));
  const std::string trace = Run("wait 20000\n");
  EXPECT_EQ(Count(trace, " msgbox "), 0u) << trace;
  EXPECT_EQ(Count(trace, " sound warn.shw"), 0u);
  EXPECT_EQ(fs::file_size(In("Config.cfg")), 11u);
}

}  // namespace
