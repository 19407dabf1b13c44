// The day of an outing: the darkness of the hour with the brightness setting,
// the clock face, the clock's advance and the ambient sounds.
#include <algorithm>
#include <string>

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

void CGameWnd::ApplyLighting() {
  int fade = 0;
  if (g_settings.bDayNight) fade = kFadePerDarkness * Darkness(m_clock / 2400);
  if (g_settings.bBrightAdjust) fade = std::clamp(fade + g_settings.nBrightOffset, -kFadeLimit, kFadeLimit);
  // Faded also at level 0: the fade is the one step every played tick takes.
  m_bmpProc.FadeImage(&m_back, static_cast<int16_t>(fade), 0, 0);
}

void CGameWnd::DrawClockFace() {
  _KQBMP& face = m_clockFace[(m_clock / kClockUnitsPerHour) % 12];
  DrawKeyedAt(&m_back, 0, 0, &face, kClockFaceKey);
}

void CGameWnd::AdvanceClock() {
  const uint32_t step = static_cast<uint32_t>((g_settings.nTimeSpeed + 1) * 30);
  m_clock = (m_clock + step) % kClockUnitsPerDay;
}

void CGameWnd::PlayAmbientSound() {
  if (m_ambientTicks != m_ambientNext) return;
  const int pick = RandomRange(0, 3);
  PlaySoundFile((L"e" + std::to_wstring(pick + 1) + L".shw").c_str());
  m_ambientTicks = 0;
  m_ambientNext = RandomRange(20, 500);
}
