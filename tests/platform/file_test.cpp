#include <gtest/gtest.h>

#include <filesystem>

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
  std::wstring Path(const char* name) const { return platform::FromUtf8((dir / name).string()); }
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
  EXPECT_TRUE(file.Read(buffer, sizeof buffer, &count));
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(platform::headless::TraceEvents("write"), (std::vector<std::string>{"0 write a.dat"}));
  EXPECT_EQ(platform::headless::TraceEvents("read"), (std::vector<std::string>{"0 read a.dat"}));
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
  EXPECT_FALSE(platform::ReplaceFile(Path("b.dat"), Path("c.dat")));
  EXPECT_TRUE(fs::exists(dir / "b.dat"));
  platform::ClearFileFaults();
  EXPECT_TRUE(platform::ReplaceFile(Path("b.dat"), Path("c.dat")));
  EXPECT_FALSE(fs::exists(dir / "b.dat"));
  EXPECT_TRUE(platform::FileExists(Path("c.dat")));
}

TEST_F(FileTest, DirectoriesAreNotFiles) {
  platform::File file;
  EXPECT_FALSE(file.Open(platform::FromUtf8(dir.Path().string()), platform::File::Mode::kRead));
  EXPECT_FALSE(platform::FileExists(platform::FromUtf8(dir.Path().string())));
}

TEST(Utf8Test, RoundTripsWideText) {
  const std::wstring text = L"Tidewick \u00e9\u4e2d\U0001F41F";
  EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(text)), text);
  EXPECT_EQ(platform::FromUtf8("\xff" "a"), L"\uFFFD" L"a");
  EXPECT_EQ(platform::FromUtf8("\xe4\xb8"), L"\uFFFD\uFFFD");
}

}  // namespace
