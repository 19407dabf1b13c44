// What only the Windows half does: UTF-16 names, the system's "\", the folder lock.
#include <gtest/gtest.h>

#include <string>

#include "platform/file.h"
#include "platform/folder_lock.h"
#include "platform/runtime.h"
#include "platform/system.h"
#include "temp_dir.h"

namespace {

TEST(WindowsTextTest, AnyNameComesBackTheSame) {
  struct Case {
    std::wstring name;
    std::string utf8;
  };
  const Case cases[] = {
      {L"fish \U0001F41F", "fish \xF0\x9F\x90\x9F"},        // a pair is one code point
      {std::wstring(1, wchar_t(0xD83D)), "\xED\xA0\xBD"},  // a lead alone
      {std::wstring(1, wchar_t(0xDC1F)), "\xED\xB0\x9F"},  // a trail alone
      {std::wstring{wchar_t(0xDC1F), wchar_t(0xD83D)}, "\xED\xB0\x9F\xED\xA0\xBD"},  // the wrong way round
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ToUtf8(c.name), c.utf8);
    EXPECT_EQ(platform::FromUtf8(platform::ToUtf8(c.name)), c.name);
  }
  // Overlong and out-of-range sequences are not names: each byte is replaced.
  EXPECT_EQ(platform::FromUtf8("\xC0\xAF"), L"\uFFFD\uFFFD");
  EXPECT_EQ(platform::FromUtf8("\xF4\x90\x80\x80"), L"\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(WindowsLayoutTest, AFolderNamedWithBackslashesIsNamedWithSlashes) {
  tidewick::test::TempDir dir{"tidewick-layout"};
  std::wstring named = platform::FromUtf8(dir.Path().string()) + L"\\";
  for (wchar_t& c : named) c = c == L'/' ? L'\\' : c;
  platform::Start({.programDir = named + L"/"});
  EXPECT_EQ(platform::ProgramDirectory(), platform::FromUtf8(dir.Slashed()));
}

// `exclusive` shares the file with no other open, as Windows can tell.
TEST(WindowsFileTest, AnExclusiveOpenSharesNothing) {
  tidewick::test::TempDir dir{"tidewick-share"};
  platform::Start({.programDir = platform::FromUtf8(dir.Slashed())});
  const std::wstring save = platform::FromUtf8(dir.Slashed()) + L"savedata.dat";
  ASSERT_TRUE(platform::WriteFileAtomically(save, "old", 3));
  platform::File first;
  platform::File second;
  ASSERT_TRUE(first.Open(save, platform::File::Mode::kRead));
  EXPECT_TRUE(second.Open(save, platform::File::Mode::kRead));
  second.Close();
  first.Close();
  ASSERT_TRUE(first.Open(save, platform::File::Mode::kRead, true));
  EXPECT_FALSE(second.Open(save, platform::File::Mode::kRead));
}

TEST(WindowsFolderLockTest, OneHolderAtATime) {
  tidewick::test::TempDir dir{"tidewick-lock"};
  const std::wstring folder = platform::FromUtf8(dir.Slashed());
  EXPECT_EQ(platform::LockFolder(folder, L"lock"), platform::FolderLock::kOwned);
  // A second handle is refused as another process would be.
  EXPECT_EQ(platform::LockFolder(folder, L"lock"), platform::FolderLock::kInUse);
  EXPECT_EQ(platform::LockFolder(folder + L"missing/", L"lock"), platform::FolderLock::kUnavailable);
}

}  // namespace
