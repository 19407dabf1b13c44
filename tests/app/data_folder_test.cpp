// The program and the folder it keeps its files in, as separate processes:
// one program per folder, every ending signal an orderly end, and a folder
// whose name is not UTF-8 used as named.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "program_fixture.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using tidewick::test::BackgroundProgram;
using tidewick::test::ProgramRun;
using tidewick::test::RunProgram;

constexpr const char* kBusy = "msgbox Tidewick is already running.";

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// True while some process holds the folder's lock.
bool LockHeld(const fs::path& folder) {
  const int fd = ::open((folder / "tidewick.lock").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
  ::close(fd);
  return held;
}

// Until the program holds its folder and has written its first settings.
bool WaitUntilSettled(const fs::path& folder) {
  for (int i = 0; i < 1500; ++i) {
    if (LockHeld(folder) && fs::exists(folder / "Config.cfg")) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// What the program wrote: every file but the pack's links.
std::map<std::string, std::string> WrittenFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (!entry.is_symlink()) files[entry.path().filename().string()] = Contents(entry.path());
  return files;
}

class DataFolderTest : public ::testing::Test {
 protected:
  tidewick::test::ProgramDir dir;
  tidewick::test::TempDir side{"tidewick-side"};
  fs::path folder{dir.PathUtf8()};
  std::string Script(const std::string& text) const {
    const std::string path = (side / "script.txt").string();
    std::ofstream(path) << text;
    return path;
  }
  ProgramRun RunHeadless(const std::string& trace) {
    return RunProgram("--headless --dir " + dir.PathUtf8() + " --trace " + trace + " --script " + Script("wait 500\n"), 20);
  }
};

TEST_F(DataFolderTest, ASecondProgramOnTheFolderStopsAndWritesNothing) {
  BackgroundProgram first({"--dir", dir.PathUtf8()});
  ASSERT_TRUE(first.Started());
  ASSERT_TRUE(WaitUntilSettled(folder));
  const auto before = WrittenFiles(folder);

  const std::string trace = (side / "second.trace").string();
  const ProgramRun second = RunHeadless(trace);
  EXPECT_EQ(second.status, 1) << second.output;
  EXPECT_NE(second.output.find("another Tidewick uses " + dir.PathUtf8()), std::string::npos) << second.output;
  EXPECT_NE(Contents(trace).find(kBusy), std::string::npos) << Contents(trace);
  EXPECT_EQ(WrittenFiles(folder), before);

  // The lock goes with the process, however it ends.
  first.Signal(SIGKILL);
  EXPECT_EQ(first.Wait(20), 128 + SIGKILL);
  const ProgramRun third = RunHeadless(trace);
  EXPECT_EQ(third.status, 0) << third.output;
  EXPECT_EQ(Contents(trace).find(kBusy), std::string::npos);
}

// Programs on folders of their own do not meet.
TEST_F(DataFolderTest, ProgramsOnOtherFoldersRunSideBySide) {
  tidewick::test::ProgramDir other;
  BackgroundProgram first({"--dir", other.PathUtf8()});
  ASSERT_TRUE(WaitUntilSettled(other.PathUtf8()));
  const ProgramRun second = RunHeadless((side / "second.trace").string());
  EXPECT_EQ(second.status, 0) << second.output;
}

// A closed terminal (SIGHUP) ends the game as SIGTERM and SIGINT do: the
// orderly way, its trace complete to the last line.
TEST_F(DataFolderTest, EveryEndingSignalEndsTheGameInOrder) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    const std::string trace = (side / ("signal" + std::to_string(signal) + ".trace")).string();
    BackgroundProgram program({"--dir", dir.PathUtf8(), "--trace", trace});
    ASSERT_TRUE(WaitUntilSettled(folder));
    program.Signal(signal);
    EXPECT_EQ(program.Wait(20), 0);
    const std::string lines = Contents(trace);
    const std::string last = "exit 0x00000000\n";
    EXPECT_TRUE(lines.size() > last.size() && lines.compare(lines.size() - last.size(), last.size(), last) == 0)
        << lines.substr(lines.size() > 200 ? lines.size() - 200 : 0);
  }
}

// A Latin-1 folder name is bytes the program must use as given: it finds the
// pack there and writes its settings there, not beside it under another name.
TEST(DataFolderNameTest, AFolderNameThatIsNotUtf8IsUsedAsNamed) {
  const tidewick::test::TempDir base("tidewick-latin1");
  const fs::path named = base / "caf\xe9";
  fs::create_directory(named);
  for (const auto& entry : fs::directory_iterator(tidewick::test::PackDir()))
    if (entry.path().extension().string().rfind(".sh", 0) == 0)
      fs::create_symlink(entry.path(), named / entry.path().filename());
  std::ofstream(base / "script.txt") << "wait 500\n";
  const ProgramRun run = RunProgram("--headless --dir '" + named.string() + "' --script " + (base / "script.txt").string(), 20);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(named / "Config.cfg"));
  EXPECT_TRUE(fs::exists(named / "tidewick.lock"));
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(base.Path())) beside.push_back(entry.path().filename().string());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{"caf\xe9", "script.txt"}));
}

}  // namespace
