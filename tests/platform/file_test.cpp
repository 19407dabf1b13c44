#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start({.programDir = platform::FromUtf8(dir.Slashed())});
  }
  void TearDown() override {
    platform::ClearFileFaults();
  }
  std::wstring Path(const char* name) const { return platform::FromUtf8((dir / name).generic_string()); }
  std::string Contents(const char* name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Put(const char* name, const std::string& text) const { std::ofstream(dir / name, std::ios::binary) << text; }
  tidewick::test::TempDir dir{"tidewick-file"};
};

TEST_F(FileTest, WritesReadsAndTracesFilesOfTheProgramDirectory) {
  platform::File file;
  EXPECT_FALSE(file.Open(Path("a.dat"), platform::File::Mode::kRead));
  ASSERT_TRUE(file.Open(Path("a.dat"), platform::File::Mode::kCreate));
  uint32_t count = 0;
  EXPECT_TRUE(file.Write("hello", 5, &count));
  EXPECT_EQ(count, 5u);
  file.Close();
  ASSERT_TRUE(file.Open(Path("a.dat"), platform::File::Mode::kRead));
  char buffer[16] = {};
  EXPECT_TRUE(file.Read(buffer, sizeof buffer, &count));
  EXPECT_EQ(count, 5u);
  EXPECT_STREQ(buffer, "hello");
  // At the end of the file a read succeeds with count 0; it is not an error.
  EXPECT_TRUE(file.Read(buffer, sizeof buffer, &count));
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(platform::headless::TraceEvents("write"), (std::vector<std::string>{"0 write a.dat"}));
  EXPECT_EQ(platform::headless::TraceEvents("read"), (std::vector<std::string>{"0 read a.dat"}));
}

// A file read in one piece is what it holds; one larger than the limit, a
// sparse one included, is refused before anything is read.
TEST_F(FileTest, AWholeFileIsReadUpToItsLimit) {
  Put("small", "twelve bytes");
  Put("empty", "");
  { std::ofstream(dir / "sparse"); }
  // Gives the file a length of 1 GiB without writing any data; its limit below is 16 MiB.
  fs::resize_file(dir / "sparse", 1ull << 30);
  const struct {
    const char* name;
    uint64_t limit;
    bool read;
    std::string bytes;
  } cases[] = {
      {"small", 12, true, "twelve bytes"},
      {"small", 11, false, ""},
      {"empty", 0, true, ""},
      {"sparse", 16u << 20, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " within " + std::to_string(c.limit));
    platform::File file;
    ASSERT_TRUE(file.Open(Path(c.name), platform::File::Mode::kRead));
    // Starts with content so that a refused read is seen to empty the vector, and a successful one
    // to replace what it held.
    std::vector<uint8_t> bytes = {1, 2, 3};
    EXPECT_EQ(file.ReadAll(c.limit, &bytes), c.read);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
  }
}

TEST_F(FileTest, InjectedFaultsFailTheWritesTheyName) {
  platform::File file;
  ASSERT_TRUE(file.Open(Path("b.dat"), platform::File::Mode::kCreate));
  uint32_t count = 0;
  platform::InjectFileFaults({.failWriteNumber = 2});
  EXPECT_TRUE(file.Write("ab", 2, &count));
  EXPECT_FALSE(file.Write("cd", 2, &count));
  EXPECT_EQ(count, 0u);
  platform::InjectFileFaults({.shortWriteNumber = 1});
  EXPECT_FALSE(file.Write("efgh", 4, &count));
  EXPECT_EQ(count, 2u);
  platform::InjectFileFaults({.diskFull = true});
  EXPECT_FALSE(file.Write("x", 1, &count));
  platform::InjectFileFaults({.failFlush = true});
  EXPECT_FALSE(file.Flush());
  file.Close();
  EXPECT_EQ(fs::file_size(dir / "b.dat"), 4u);

  platform::InjectFileFaults({.failReplace = true});
  EXPECT_FALSE(platform::RenameOver(Path("b.dat"), Path("c.dat")));
  EXPECT_TRUE(fs::exists(dir / "b.dat"));
  platform::ClearFileFaults();
  EXPECT_TRUE(platform::RenameOver(Path("b.dat"), Path("c.dat")));
  EXPECT_FALSE(fs::exists(dir / "b.dat"));
  EXPECT_TRUE(platform::FileExists(Path("c.dat")));
}

// Windows' plain rename refuses an existing target: the second save must still land.
TEST_F(FileTest, ASecondDurableWriteReplacesTheFirst) {
  for (const std::string text : {"first save", "second"}) {
    ASSERT_TRUE(platform::WriteFileAtomically(Path("savedata.dat"), text.data(), static_cast<uint32_t>(text.size())));
    EXPECT_EQ(Contents("savedata.dat"), text);
    EXPECT_FALSE(fs::exists(dir / "savedata.dat.new"));
  }
}

TEST_F(FileTest, DirectoriesAreNotFiles) {
  platform::File file;
  EXPECT_FALSE(file.Open(platform::FromUtf8(dir.Path().string()), platform::File::Mode::kRead));
  EXPECT_FALSE(platform::FileExists(platform::FromUtf8(dir.Path().string())));
}

// Windows has no FIFOs among its files.
#ifndef _WIN32
// Read modes refuse a FIFO; a new file replaces it. Neither may wait on it.
TEST_F(FileTest, AFifoInAFilesPlaceIsNeverWaitedOn) {
  struct Case {
    platform::File::Mode mode;
    bool opens;
  };
  for (const Case& c : {Case{platform::File::Mode::kRead, false}, Case{platform::File::Mode::kReadWrite, false},
                        Case{platform::File::Mode::kCreate, true}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const fs::path fifo = dir / "savedata.dat";
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    platform::File file;
    auto opened = std::async(std::launch::async, [&] { return file.Open(Path("savedata.dat"), c.mode); });
    if (opened.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      // The other end lets the stuck open return, so that the fault fails the test instead of hanging it.
      ADD_FAILURE() << "the open waited on the FIFO";
      const int other = ::open(fifo.c_str(), (c.mode == platform::File::Mode::kRead ? O_WRONLY : O_RDONLY) | O_NONBLOCK);
      opened.wait();
      if (other >= 0) ::close(other);
    }
    EXPECT_EQ(opened.get(), c.opens);
    EXPECT_EQ(file.IsOpen(), c.opens);
    EXPECT_EQ(fs::is_regular_file(fifo), c.opens);
  }
}
#endif

// What holds a new file's name is replaced, never written through: a stale
// temporary, a planted symbolic or hard link (whose target stays as it was).
TEST_F(FileTest, ANewFileNeverWritesThroughWhatHeldItsName) {
#ifdef _WIN32
  GTEST_SKIP() << "the Windows C++ library cannot make the symbolic links this plants";
#endif
  Put("victim", "precious");
  Put("stale.new", "left by a killed save");
  fs::create_symlink(dir / "victim", dir / "symlink.new");
  fs::create_hard_link(dir / "victim", dir / "hardlink.new");
  fs::create_symlink(dir / "nowhere", dir / "dangling.new");
  for (const char* name : {"stale.new", "symlink.new", "hardlink.new", "dangling.new"}) {
    SCOPED_TRACE(name);
    platform::File file;
    ASSERT_TRUE(file.Open(Path(name), platform::File::Mode::kCreate));
    uint32_t count = 0;
    EXPECT_TRUE(file.Write("new", 3, &count));
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name)));
    EXPECT_EQ(Contents(name), "new");
    EXPECT_EQ(Contents("victim"), "precious");
  }
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
  EXPECT_EQ(fs::hard_link_count(dir / "victim"), 1u);

  fs::create_directory(dir / "folder.new");
  platform::File file;
  EXPECT_FALSE(file.Open(Path("folder.new"), platform::File::Mode::kCreate));
  EXPECT_TRUE(fs::is_directory(dir / "folder.new"));
}

// Two exclusive opens of one file never both hold it; a plain open is not kept out.
TEST_F(FileTest, AnExclusiveOpenKeepsOutAnotherUntilClosed) {
  Put("savedata.dat", "save");
  platform::File first;
  ASSERT_TRUE(first.Open(Path("savedata.dat"), platform::File::Mode::kRead, true));
  platform::File second;
  EXPECT_FALSE(second.Open(Path("savedata.dat"), platform::File::Mode::kReadWrite, true));
  EXPECT_FALSE(second.IsOpen());
#if !defined(_WIN32)
  // POSIX locks are advisory: an open that asks for no lock goes ahead. On
  // Windows an exclusive open shares the file with nobody.
  EXPECT_TRUE(second.Open(Path("savedata.dat"), platform::File::Mode::kRead));
  second.Close();
#endif
  first.Close();
  EXPECT_TRUE(second.Open(Path("savedata.dat"), platform::File::Mode::kRead, true));
}

}  // namespace
