// The seven settings shared by the front end and the game, and "Config.cfg"
// that keeps them between runs. The front end changes, reads and writes them;
// the game only reads them.
#pragma once

#include <cstdint>
#include <string>

// Defaults are what a freshly started program has before it reads "Config.cfg".
struct Settings {
  int32_t bBrightAdjust = 1;
  int32_t bVolumeAdjust = 1;
  int32_t bDayNight = 0;
  int16_t nBrightLevel = 5;
  int16_t nBrightOffset = 0;
  int16_t nVolume = 5;
  int16_t nTimeSpeed = 1;
};

// The settings the program runs with.
extern Settings g_settings;

enum class SettingsRead {
  kRead,
  kMissing,     // no such file: a first run
  kUnreadable,  // something is there that could not be opened or read through
};

// The settings from "Config.cfg" in `dir`. A short file sets only the settings
// it holds whole; when the file is missing or cannot be read, none change.
SettingsRead ReadSettingsFile(const std::wstring& dir);
// "Config.cfg" in `dir`, replaced whole or not at all; false when not at all.
bool WriteSettingsFile(const std::wstring& dir);

// The device volume for a volume level, the same on both channels: level x 0.1 x
// 65535 in single precision, truncated (level 5 gives 32767, 10 gives 65535).
uint16_t VolumeForLevel(int16_t level);
