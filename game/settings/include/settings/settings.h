// The seven settings shared by the front end and the game, and "Config.cfg"
// that keeps them between runs. The front end changes, reads and writes them;
// the game only reads them.
#pragma once

#include <cstdint>
#include <string>

extern int32_t g_bBrightAdjust;
extern int32_t g_bVolumeAdjust;
extern int32_t g_bDayNight;
extern int16_t g_nBrightLevel;
extern int16_t g_nBrightOffset;
extern int16_t g_nVolume;
extern int16_t g_nTimeSpeed;

// Puts back the values a freshly started program has before it reads "Config.cfg".
void RestoreDefaultSettings();

// The settings from "Config.cfg" in `dir`; a missing or short file leaves the
// settings it does not hold whole as they are.
void ReadSettingsFile(const std::wstring& dir);
// "Config.cfg" in `dir`, replaced whole or not at all; false when not at all.
bool WriteSettingsFile(const std::wstring& dir);

// The device volume for a volume level, the same on both channels: level x 0.1 x
// 65535 in single precision, truncated (level 5 gives 32767, 10 gives 65535).
uint16_t VolumeForLevel(int16_t level);
