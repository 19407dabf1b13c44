// The program against a hostile file system: what sits in place of its files
// (FIFOs, planted links) and a long program folder. Run as a separate process
// with a time limit, so that a hang fails the test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using tidewick::test::ProgramRun;
using tidewick::test::RunProgram;

// Taps "resume" on the main menu after the title, then waits on the map.
constexpr const char* kResumeScript = "wait 20000\ntap 189 112\nwait 200\ntap 189 112\nwait 3000\n";

class HostileFilesTest : public ::testing::Test {
 protected:
  tidewick::test::ProgramDir dir;
  fs::path In(const std::string& name) const { return fs::path(dir.PathUtf8()) / name; }
  std::string Script(const std::string& text) const {
    const std::string path = In("script.txt").string();
    std::ofstream(path) << text;
    return path;
  }
  std::string Contents(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  ProgramRun Run(const std::string& programDir, const std::string& script) {
    return RunProgram("--headless --dir " + programDir + " --script " + Script(script), 15);
  }
};

// Each is read at start or on the way to resuming; none may stall the program.
TEST_F(HostileFilesTest, AFifoInPlaceOfAFileIsPassedOver) {
  for (const char* name : {"Config.cfg", "Config.cfg.new", "savedata.dat", "twslg01.shk"}) {
    SCOPED_TRACE(name);
    fs::remove(In(name));
    ASSERT_EQ(::mkfifo(In(name).c_str(), 0644), 0);
    const ProgramRun run = Run(dir.PathUtf8(), kResumeScript);
    EXPECT_EQ(run.status, 0) << run.output;
    fs::remove(In(name));
    fs::remove(In("Config.cfg"));
  }
}

// A sparse 1 GB save: refused at once as larger than any save, the front end
// back on its main menu with its warning, and the file left as it was.
TEST_F(HostileFilesTest, ASaveLargerThanAnySaveIsRefusedAtOnce) {
  { std::ofstream(In("savedata.dat")); }
  fs::resize_file(In("savedata.dat"), 1ull << 30);
  const std::string trace = In("trace.txt").string();
  const ProgramRun run =
      RunProgram("--headless --dir " + dir.PathUtf8() + " --trace " + trace + " --script " +
                     Script(std::string(kResumeScript) + "tap 145 300\nwait 3000\n"),
                 15);
  EXPECT_EQ(run.status, 0) << run.output;
  const std::string lines = Contents(trace);
  const size_t read = lines.rfind(" read savedata.dat");
  ASSERT_NE(read, std::string::npos);
  EXPECT_NE(lines.find(" sound warn.shw", read), std::string::npos);
  EXPECT_EQ(fs::file_size(In("savedata.dat")), 1ull << 30);
}

// A planted link named as the settings' temporary: the program's first start
// writes its settings through it, and neither its target nor the settings may suffer.
TEST_F(HostileFilesTest, APlantedTemporaryLinkIsNeitherFollowedNorKept) {
  std::ofstream(In("victim")) << "precious";
  fs::create_symlink(In("victim"), In("Config.cfg.new"));
  const ProgramRun run = Run(dir.PathUtf8(), "wait 1000\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Contents(In("victim")), "precious");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(In("Config.cfg"))));
  EXPECT_EQ(fs::file_size(In("Config.cfg")), 11u);
  EXPECT_FALSE(fs::exists(fs::symlink_status(In("Config.cfg.new"))));
}

// A program folder whose path is longer than 259 characters is the folder
// used, not the folder its first 259 characters name.
TEST_F(HostileFilesTest, ALongProgramFolderIsUsedWhole) {
  const fs::path outer = In(std::string(200, 'a'));
  fs::create_directory(outer);
  const fs::path inner = outer / std::string(100, 'b');
  fs::create_directory_symlink(dir.PathUtf8(), inner);
  ASSERT_GT(inner.string().size(), 259u);
  const ProgramRun run = Run(inner.string() + "/", "wait 1000\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(In("Config.cfg")));
  EXPECT_FALSE(fs::exists(outer / "Config.cfg"));
}

// A screenshot that cannot be written ends the run with status 3 and a
// message naming its line; the script goes no further.
TEST_F(HostileFilesTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  for (const std::string& target : std::vector<std::string>{"/dev/full", In("missing/title.png").string(), dir.PathUtf8()}) {
    SCOPED_TRACE(target);
    const std::string after = In("after.png").string();
    const ProgramRun run = Run(dir.PathUtf8(), "wait 1000\nshot " + target + "\nshot " + after + "\n");
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("tidewick: line 2: cannot write the screenshot " + target), std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(after));
  }
}

}  // namespace
