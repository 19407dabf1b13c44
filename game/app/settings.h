// The seven settings shared by the front end and the game. They are defined,
// read and written with "Config.cfg" by the front end; the game only reads them.
#pragma once

#include <cstdint>

extern int32_t g_bBrightAdjust;
extern int32_t g_bVolumeAdjust;
extern int32_t g_bDayNight;
extern int16_t g_nBrightLevel;
extern int16_t g_nBrightOffset;
extern int16_t g_nVolume;
extern int16_t g_nTimeSpeed;

// Puts back the values a freshly started program has before it reads "Config.cfg".
void RestoreDefaultSettings();
