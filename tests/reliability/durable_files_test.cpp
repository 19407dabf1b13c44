// Saves and settings written through every fault the file layer can inject,
// by the player's own taps: the file on disk is always the previous one or the
// new one whole, it loads again, nothing is left beside it, and the program
// plays on with the player's choices in force.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "keep_net.h"
#include "settings/settings.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "program_driver.h"
#include "program_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace tidewick::reliability;
using Bytes = std::vector<uint8_t>;

struct FaultCase {
  const char* name;
  platform::FileFaults faults;
  bool keepsOld;  // no whole new file can come of it
};

const FaultCase kFaults[] = {
    {"first write fails", {.failWriteNumber = 1}, true},
    {"second write fails", {.failWriteNumber = 2}, false},
    {"first write short", {.shortWriteNumber = 1}, true},
    {"second write short", {.shortWriteNumber = 2}, false},
    {"disk full", {.diskFull = true}, true},
    {"flush fails", {.failFlush = true}, true},
    {"replace fails", {.failReplace = true}, true},
    {"short write, flush and replace fail", {.shortWriteNumber = 1, .failFlush = true, .failReplace = true}, true},
};

// Panel buttons on the screen.
constexpr platform::Point kVolumeMinus{78, 163};
constexpr platform::Point kVolumePlus{223, 163};

void Append32(Bytes& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// The save file the current outing should give.
Bytes SaveOfTheOuting() {
  Bytes bytes;
  Append32(bytes, Game().Rules().State().m_points);
  for (const auto& [species, length] : tidewick::test::KeepNetCatches(Game().Rules().State().m_keepNet)) {
    Append32(bytes, static_cast<uint32_t>(length));
    Append32(bytes, static_cast<uint32_t>(species));
  }
  return bytes;
}

// The settings file the settings in force should give.
Bytes SettingsInForce() {
  Bytes bytes = {static_cast<uint8_t>(g_settings.bBrightAdjust), static_cast<uint8_t>(g_settings.bVolumeAdjust),
                 static_cast<uint8_t>(g_settings.bDayNight)};
  for (int16_t value : {g_settings.nBrightLevel, g_settings.nBrightOffset, g_settings.nVolume, g_settings.nTimeSpeed}) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8));
  }
  return bytes;
}

class DurableFilesTest : public tidewick::test::ProgramFixture {
 protected:
  Bytes FileBytes(const std::string& name) const {
    std::ifstream in(fs::path(Dir().PathUtf8()) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool Exists(const std::string& name) const { return fs::exists(fs::path(Dir().PathUtf8()) / name); }

  // Files of the program's own beside the pack's links.
  std::vector<std::string> OwnFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir().PathUtf8())) {
      if (!entry.is_symlink()) names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Options opened from the main menu, a volume button, and OK under the faults.
  void ChangeVolumeFromTheMenu(const platform::FileFaults& faults) {
    ChooseMenuEntry(kEntryOptions);
    ASSERT_TRUE(WaitForOptionsShown());
    TapAt(g_settings.nVolume < 10 ? kVolumePlus : kVolumeMinus);
    platform::InjectFileFaults(faults);
    TapAt(kOptionsOk);
    platform::ClearFileFaults();
    ASSERT_TRUE(WaitForScreen(SCREEN_MENU));
  }
};

TEST_F(DurableFilesTest, ASaveThroughAnyFaultLeavesTheLastGoodSaveWholeAndLoadable) {
  ASSERT_TRUE(StartOuting(false));
  EditOuting([](OutingState& s) { s.m_points = 25; });
  Game().Rules().AddToKeepNet(31, 1);
  SaveFromGame();
  Bytes good = FileBytes("savedata.dat");
  ASSERT_EQ(good, SaveOfTheOuting());

  int catchNumber = 0;
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    Game().Rules().AddToKeepNet(40 + catchNumber, catchNumber % 3);
    EditOuting([](OutingState& s) { s.m_points += 7; });
    ++catchNumber;
    const Bytes wanted = SaveOfTheOuting();
    platform::InjectFileFaults(c.faults);
    SaveFromGame();
    platform::ClearFileFaults();

    const Bytes now = FileBytes("savedata.dat");
    if (c.keepsOld) {
      EXPECT_EQ(now, good);
    } else {
      EXPECT_TRUE(now == good || now == wanted);
    }
    if (now == wanted) good = wanted;
    EXPECT_EQ(OwnFiles(), (std::vector<std::string>{"Config.cfg", "savedata.dat"}));
    // The outing plays on.
    const uint32_t clock = Game().Rules().State().m_clock;
    platform::headless::Wait(5 * kPlayTickMs);
    EXPECT_TRUE(InOuting());
    EXPECT_EQ(Game().MenuState(), kMenuClosed);
    EXPECT_NE(Game().Rules().State().m_clock, clock);
  }

  ASSERT_TRUE(QuitOuting());
  ASSERT_TRUE(StartOuting(true));
  EXPECT_EQ(SaveOfTheOuting(), good);
}

// What holds the save's temporary name (left by a killed save, or planted) is
// replaced: a link's target stays as it was and the save is a file of its own.
TEST_F(DurableFilesTest, ASaveReplacesWhatHoldsItsTemporaryName) {
  const fs::path dir = Dir().PathUtf8();
  const fs::path temporary = dir / "savedata.dat.new";
  std::ofstream(dir / "victim") << "precious";
  ASSERT_TRUE(StartOuting(false));
  Game().Rules().AddToKeepNet(33, 1);
  for (const std::string planted : {"symlink", "hard link", "stale file"}) {
    SCOPED_TRACE(planted);
    if (planted == "symlink") fs::create_symlink(dir / "victim", temporary);
    if (planted == "hard link") fs::create_hard_link(dir / "victim", temporary);
    if (planted == "stale file") std::ofstream(temporary) << "left by a killed save";
    EditOuting([](OutingState& s) { s.m_points += 3; });
    SaveFromGame();
    EXPECT_EQ(FileBytes("savedata.dat"), SaveOfTheOuting());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "savedata.dat")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    EXPECT_EQ(FileBytes("victim"), (Bytes{'p', 'r', 'e', 'c', 'i', 'o', 'u', 's'}));
    EXPECT_EQ(fs::hard_link_count(dir / "victim"), 1u);
  }
}

TEST_F(DurableFilesTest, AFirstSaveThatFailsLeavesNoSaveToResume) {
  ASSERT_TRUE(StartOuting(false));
  Game().Rules().AddToKeepNet(50, 2);
  platform::InjectFileFaults({.shortWriteNumber = 1});
  SaveFromGame();
  platform::ClearFileFaults();
  EXPECT_FALSE(Exists("savedata.dat"));
  ASSERT_TRUE(QuitOuting());
  EXPECT_FALSE(StartOuting(true));
  EXPECT_TRUE(WaitForScreen(SCREEN_MENU));
}

TEST_F(DurableFilesTest, SettingsThroughAnyFaultKeepTheLastGoodFileAndTheChoiceInForce) {
  ASSERT_TRUE(WaitForScreen(SCREEN_MENU));
  Bytes good = FileBytes("Config.cfg");
  ASSERT_EQ(good, SettingsInForce());

  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    const int16_t volume = g_settings.nVolume;
    ChangeVolumeFromTheMenu(c.faults);
    EXPECT_NE(g_settings.nVolume, volume);
    const Bytes now = FileBytes("Config.cfg");
    if (c.keepsOld) {
      EXPECT_EQ(now, good);
    } else {
      EXPECT_TRUE(now == good || now == SettingsInForce());
    }
    if (now == SettingsInForce()) good = now;
    EXPECT_EQ(OwnFiles(), std::vector<std::string>{"Config.cfg"});
  }

  // Over an outing too, which goes on.
  ASSERT_TRUE(StartOuting(false));
  platform::InjectFileFaults({.diskFull = true});
  EXPECT_TRUE(SetOptionsFromGame());
  platform::ClearFileFaults();
  EXPECT_EQ(FileBytes("Config.cfg"), good);
  EXPECT_TRUE(InOuting());
  ASSERT_TRUE(QuitOuting());

  // The next start reads the last good file.
  StopProgram();
  g_settings.nVolume = -7;
  g_settings.nTimeSpeed = 99;
  StartProgram();
  EXPECT_EQ(SettingsInForce(), good);
}

TEST_F(DurableFilesTest, AStartOnAFullDiskRunsOnTheDefaultsAndWritesThemLater) {
  StopProgram();
  fs::remove(fs::path(Dir().PathUtf8()) / "Config.cfg");
  // By hand, since a backend's start clears the faults.
  platform::Start({.backend = platform::BackendKind::kHeadless, .programDir = Dir().Path()});
  platform::InjectFileFaults({.diskFull = true});
  theApp.InitInstance();
  platform::ClearFileFaults();
  EXPECT_TRUE(WaitForScreen(SCREEN_MENU));
  EXPECT_FALSE(Exists("Config.cfg"));
  EXPECT_TRUE(OwnFiles().empty());

  ChangeVolumeFromTheMenu({});
  EXPECT_EQ(FileBytes("Config.cfg"), SettingsInForce());
  theApp.ExitInstance();
  platform::Shutdown();
}

}  // namespace
