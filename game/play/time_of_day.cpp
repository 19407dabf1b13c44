// The day of an outing as it is seen: the darkness of the hour with the
// brightness setting, and the clock face.
#include <algorithm>

#include "play/game_wnd.h"
#include "settings/settings.h"
#include "shell/sprite_drawing.h"

namespace {

constexpr uint16_t kClockFaceKey = 0xFFDF;
constexpr int kFadeLimit = 255;
constexpr int kFadePerDarkness = -6;

// Darkness 0 (day) to 30 (night) of a time of day in tenths of an hour.
int Darkness(uint32_t tenthsOfHour) {
  const int h = static_cast<int>(tenthsOfHour);
  if (h > 220) return 30;
  if (h > 190) return h - 190;
  if (h > 90) return 0;
  if (h > 60) return 90 - h;
  return 30;
}

}  // namespace

void CGameWnd::ApplyLighting(uint32_t clock) {
  int fade = 0;
  if (g_settings.bDayNight) fade = kFadePerDarkness * Darkness(clock / 2400);
  if (g_settings.bBrightAdjust) fade = std::clamp(fade + g_settings.nBrightOffset, -kFadeLimit, kFadeLimit);
  // Faded also at level 0: the fade is the one step every played tick takes.
  m_bmpProc.FadeImage(&m_back, static_cast<int16_t>(fade), 0, 0);
}

void CGameWnd::DrawClockFace(uint32_t clock) {
  _KQBMP& face = m_clockFace[(clock / kClockUnitsPerHour) % 12];
  DrawKeyedAt(&m_back, 0, 0, &face, kClockFaceKey);
}
