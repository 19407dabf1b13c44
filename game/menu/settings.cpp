/*
 * Defines the global settings and the values they hold when the program starts.
 */
#include "menu/menu_wnd.h"
#include "app/settings.h"

int32_t g_bBrightAdjust = 1;
int32_t g_bVolumeAdjust = 1;
int32_t g_bDayNight = 0;
int16_t g_nBrightLevel = 5;
int16_t g_nBrightOffset = 0;
int16_t g_nVolume = 5;
int16_t g_nTimeSpeed = 1;

void CMenuWnd::ReadSettings() {}
void CMenuWnd::WriteSettings() {}
