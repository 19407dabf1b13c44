// The program directory split in two: the game names its files in the pack's
// folder, and what it writes goes to (and is read back from) the user's.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/sound.h"
#include "platform/system.h"

namespace {

namespace fs = std::filesystem;

class UserFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tidewick-user-folder-" + std::to_string(::getpid()));
    fs::create_directories(pack());
    fs::create_directories(root / "home");
    fs::permissions(root / "home", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    Put(pack() / "palette.shp", "pack palette");
    Put(pack() / "cast.shw", "pack sound");
    Start(user());
  }
  void TearDown() override {
    fs::permissions(pack(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root);
  }
  static void Start(const fs::path& userDir) {
    platform::Start({.programDir = platform::FromUtf8(pack().generic_string() + "/"),
                     .userDir = platform::FromUtf8(userDir.generic_string())});
  }
  static fs::path pack() { return root / "pack"; }
  // Two folders below one that exists, as ~/.local/share/tidewick on a fresh account.
  static fs::path user() { return root / "home" / "share" / "tidewick"; }
  static std::wstring Named(const char* name) { return platform::FromUtf8((pack() / name).generic_string()); }
  static void Put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static bool Write(const char* name, const std::string& text) {
    platform::File file;
    uint32_t count = 0;
    return file.Open(Named(name), platform::File::Mode::kCreate) &&
           file.Write(text.data(), static_cast<uint32_t>(text.size()), &count) && file.Close();
  }
  static std::string Read(const char* name) {
    platform::File file;
    char buffer[64] = {};
    uint32_t count = 0;
    if (!file.Open(Named(name), platform::File::Mode::kRead) || !file.Read(buffer, sizeof buffer, &count)) return "(none)";
    return std::string(buffer, count);
  }
  static fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; }
  static inline fs::path root;
};

TEST_F(UserFolderTest, WritesGoToTheUserFolderMadePrivateOnFirstNeed) {
  EXPECT_FALSE(fs::exists(root / "home" / "share"));
  ASSERT_TRUE(Write("Config.cfg.new", "settings"));
  ASSERT_TRUE(platform::RenameOver(Named("Config.cfg.new"), Named("Config.cfg")));
  EXPECT_EQ(Contents(user() / "Config.cfg"), "settings");
  EXPECT_FALSE(fs::exists(user() / "Config.cfg.new"));
  EXPECT_EQ(Read("Config.cfg"), "settings");
  EXPECT_TRUE(platform::FileExists(Named("Config.cfg")));

  // Made folders are the user's alone; the one that was there keeps its mode.
#ifndef _WIN32  // Windows keeps a profile's folders private by their access lists, not by mode bits.
  EXPECT_EQ(Mode(root / "home" / "share"), fs::perms::owner_all);
  EXPECT_EQ(Mode(user()), fs::perms::owner_all);
  EXPECT_EQ(Mode(root / "home"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
#endif
  EXPECT_FALSE(fs::exists(pack() / "Config.cfg"));
  // The trace names the files as the game does, wherever they went.
  EXPECT_EQ(platform::headless::TraceEvents("write"), (std::vector<std::string>{"0 write Config.cfg.new"}));
  EXPECT_EQ(platform::headless::TraceEvents("read"), (std::vector<std::string>{"0 read Config.cfg"}));
}

TEST_F(UserFolderTest, ReadsTakeTheUserFoldersCopyBeforeThePacks) {
  EXPECT_EQ(Read("palette.shp"), "pack palette");
  fs::create_directories(user());
  Put(user() / "palette.shp", "the player's palette");
  EXPECT_EQ(Read("palette.shp"), "the player's palette");
  EXPECT_EQ(Read("savedata.dat"), "(none)");
  EXPECT_FALSE(platform::FileExists(Named("savedata.dat")));
  // A sound is looked up the same way, and a name in neither folder is none.
  Put(user() / "reel.shw", "the player's sound");
  EXPECT_TRUE(platform::PlaySoundW(Named("reel.shw").c_str(), 0));
  EXPECT_TRUE(platform::PlaySoundW(Named("cast.shw").c_str(), 0));
  EXPECT_FALSE(platform::PlaySoundW(Named("splash.shw").c_str(), 0));
  EXPECT_EQ(platform::headless::TraceEvents("sound"),
            (std::vector<std::string>{"0 sound reel.shw 0x0", "0 sound cast.shw 0x0", "0 sound splash.shw 0x0"}));
}

TEST_F(UserFolderTest, ThePackIsNeverWrittenNorDeleted) {
  fs::permissions(pack(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(platform::RemoveFile(Named("palette.shp")));
  EXPECT_FALSE(platform::RenameOver(Named("cast.shw"), Named("palette.shp")));
  ASSERT_TRUE(Write("palette.shp", "the player's palette"));
  EXPECT_TRUE(platform::RemoveFile(Named("palette.shp")));
  EXPECT_EQ(Contents(pack() / "palette.shp"), "pack palette");
  EXPECT_EQ(Contents(pack() / "cast.shw"), "pack sound");
  EXPECT_EQ(Read("palette.shp"), "pack palette");
}

// A user folder that cannot be made fails the write as a full disk would: no
// file anywhere, and nothing passed off as written.
TEST_F(UserFolderTest, AFolderThatCannotBeMadeFailsTheWrite) {
  Put(root / "home" / "share", "a file where a folder should be");
  EXPECT_FALSE(Write("savedata.dat.new", "outing"));
  EXPECT_FALSE(platform::RenameOver(Named("savedata.dat.new"), Named("savedata.dat")));
  EXPECT_FALSE(fs::exists(pack() / "savedata.dat.new"));
  EXPECT_EQ(Read("savedata.dat.new"), "(none)");
  EXPECT_TRUE(platform::headless::TraceEvents("write").empty());

  Start(user() / "Config.cfg");  // the user folder's name taken by a file
  fs::remove(root / "home" / "share");
  fs::create_directories(user());
  Put(user() / "Config.cfg", "settings");
  EXPECT_FALSE(Write("Config.cfg.new", "more settings"));
  EXPECT_EQ(Contents(user() / "Config.cfg"), "settings");
}

TEST(ProgramDirectory, NamesBeforeTheStartWhatTheStartGives) {
  platform::Start({});
  const platform::RuntimeOptions chosen{.programDir = L"/nowhere/pack/"};
  const std::wstring before = platform::ProgramDirectory(chosen);
  EXPECT_NE(platform::ProgramDirectory(), before);  // asking started nothing
  platform::Start(chosen);
  EXPECT_EQ(platform::ProgramDirectory(), before);
  EXPECT_EQ(before, L"/nowhere/pack/");
}

}  // namespace
