/*
 * Checks how Config.cfg is created, read at start-up and written back. A test puts the file in
 * place before Launch(), which loads it into the global g_settings; Current() then copies the
 * globals into a comparable value. WriteSettingsFile() goes the other way, from memory to disk,
 * and the tests compare the resulting bytes. The fixture resets g_settings before each test, so
 * values that a file does not supply stay at their defaults.
 */
#include "menu_fixture.h"
#include "platform/file.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Three flags of one byte, then brightness level, brightness offset, volume and clock speed as
// 16-bit little-endian values: 05 00 is level 5.
const Bytes kDefaultFile = {0x01, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00};

// Inside this namespace the name hides the global Settings that the fixture uses. The members
// follow the order of the file, and the tables and Current() fill them by position, so reordering
// them would mix up values.
struct Settings {
  int32_t brightAdjust, volumeAdjust, dayNight;
  int16_t brightLevel, brightOffset, volume, timeSpeed;
  bool operator==(const Settings&) const = default;
};

Settings Current() {
  return {g_settings.bBrightAdjust, g_settings.bVolumeAdjust, g_settings.bDayNight, g_settings.nBrightLevel,
          g_settings.nBrightOffset, g_settings.nVolume,       g_settings.nTimeSpeed};
}

// Lets GoogleTest print readable values when a comparison fails, instead of the raw bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const Settings& s) {
  return out << s.brightAdjust << " " << s.volumeAdjust << " " << s.dayNight << " " << s.brightLevel << " "
             << s.brightOffset << " " << s.volume << " " << s.timeSpeed;
}

const Settings kDefaults = {1, 1, 0, 5, 0, 5, 1};

class SettingsTest : public FrontEndTest {};

// The program directory starts empty, so a missing file is a normal first start and raises no
// message. No tick is run, which is why the intro is still the current screen.
TEST_F(SettingsTest, FirstStartCreatesTheFileWithTheDefaults) {
  Launch();
  EXPECT_EQ(ReadBytes("Config.cfg"), kDefaultFile);
  EXPECT_TRUE(platform::headless::TraceEvents("msgbox").empty());
  EXPECT_EQ(Current(), kDefaults);
  EXPECT_EQ(menu_->Screen(), SCREEN_INTRO);
}

struct ReadCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique in the list.
  const char* what;
  Bytes file;
  Settings expected;
};

class ReadSettingsTest : public SettingsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadSettingsTest, StartReadsTheFile) {
  WriteBytes("Config.cfg", GetParam().file);
  Launch();
  EXPECT_EQ(Current(), GetParam().expected);
  // Read, not rewritten.
  EXPECT_EQ(ReadBytes("Config.cfg"), GetParam().file);
}

// Negative values are two's complement: D8 FF is 0xFFD8, or -40. In the six-byte file the lone
// 0x14 is half of the offset and is dropped, so the offset stays 0; in the ten-byte file the lone
// 0x03 is dropped and the speed stays 1.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadSettingsTest,
    ::testing::Values(
        ReadCase{"nonzero_flag_bytes_read_as_one",
                 {0x02, 0xFF, 0x80, 0x05, 0x00, 0x00, 0x00, 0x05, 0x00, 0x01, 0x00},
                 {1, 1, 1, 5, 0, 5, 1}},
        ReadCase{"level_and_offset_restored_exactly",
                 {0x01, 0x01, 0x00, 0x03, 0x00, 0xD8, 0xFF, 0x0A, 0x00, 0x03, 0x00},
                 {1, 1, 0, 3, -40, 10, 3}},
        ReadCase{"level_and_offset_not_reconciled",
                 {0x00, 0x00, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
                 {0, 0, 1, 3, 0, 0, 0}},
        ReadCase{"out_of_range_values_kept", {0x01, 0x01, 0x00, 0x14, 0x00, 0x2C, 0x01, 0xFF, 0xFF, 0x07, 0x00},
                 {1, 1, 0, 20, 300, -1, 7}},
        // A short file sets what it holds whole; the rest stay at the defaults.
        ReadCase{"empty_file_keeps_every_default", {}, kDefaults},
        ReadCase{"flags_only", {0x00, 0x00, 0x01}, {0, 0, 1, 5, 0, 5, 1}},
        ReadCase{"half_a_value_is_not_used", {0x00, 0x01, 0x00, 0x09, 0x00, 0x14}, {0, 1, 0, 9, 0, 5, 1}},
        ReadCase{"ten_bytes_lack_the_clock_speed",
                 {0x01, 0x01, 0x01, 0x02, 0x00, 0xC4, 0xFF, 0x02, 0x00, 0x03},
                 {1, 1, 1, 2, -60, 2, 1}}),
    [](const ::testing::TestParamInfo<ReadCase>& param) { return std::string(param.param.what); });

// Flags are normalised on the way through memory: 02 00 07 comes back as 01 00 01, while the
// offset D8 FF survives as it was.
TEST_F(SettingsTest, WriteStoresFlagsAsOneByteAndValuesLittleEndian) {
  WriteBytes("Config.cfg", {0x02, 0x00, 0x07, 0x03, 0x00, 0xD8, 0xFF, 0x0A, 0x00, 0x02, 0x00});
  Launch();
  EXPECT_TRUE(WriteSettingsFile(menu_->Directory()));
  EXPECT_EQ(ReadBytes("Config.cfg"), (Bytes{0x01, 0x00, 0x01, 0x03, 0x00, 0xD8, 0xFF, 0x0A, 0x00, 0x02, 0x00}));
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFileAndTheSettingsInMemory) {
  const Bytes old = {0x01, 0x01, 0x00, 0x03, 0x00, 0xD8, 0xFF, 0x02, 0x00, 0x00, 0x00};
  WriteBytes("Config.cfg", old);
  Launch();
  // Differs from the 2 in the file, so a write that got through would change the bytes compared
  // below.
  g_settings.nVolume = 9;
  // The faults hit different stages of saving. The same file serves all four rounds, and the old
  // bytes must survive each of them.
  for (platform::FileFaults faults : {platform::FileFaults{.diskFull = true},
                                      platform::FileFaults{.shortWriteNumber = 1},
                                      platform::FileFaults{.failFlush = true},
                                      platform::FileFaults{.failReplace = true}}) {
    platform::InjectFileFaults(faults);
    EXPECT_FALSE(WriteSettingsFile(menu_->Directory()));
    platform::ClearFileFaults();
    EXPECT_EQ(ReadBytes("Config.cfg"), old);
    EXPECT_EQ(g_settings.nVolume, 9);
  }
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(SettingsTest, FileThatCannotBeReadOrWrittenLeavesTheProgramRunningOnDefaults) {
  // A directory with the file's name makes both reading and writing fail, while a path of that
  // name still exists.
  std::filesystem::create_directory(Path("Config.cfg"));
  Launch();
  // Said once at start; nothing is written over it unasked.
  EXPECT_EQ(TraceFields("msgbox"), std::vector<std::string>{"Could not read the settings!"});
  EXPECT_EQ(Sounds(), std::vector<std::string>{"warn.shw"});
  EXPECT_TRUE(platform::headless::TraceEvents("write").empty());
  EXPECT_FALSE(WriteSettingsFile(menu_->Directory()));
  EXPECT_TRUE(std::filesystem::is_directory(Path("Config.cfg")));
  EXPECT_EQ(Current(), kDefaults);
  Tick();
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.Path()), std::filesystem::directory_iterator()), 1);
}

TEST(VolumeForLevelTest, LevelsZeroToTen) {
  // The value is level * 65535 / 10 with the fraction dropped: level 1 gives 6553.5, so 6553, and
  // level 10 reaches the full 65535.
  const uint16_t expected[11] = {0, 6553, 13107, 19660, 26214, 32767, 39321, 45874, 52428, 58981, 65535};
  for (int16_t level = 0; level <= 10; ++level) EXPECT_EQ(VolumeForLevel(level), expected[level]) << level;
}

}  // namespace
