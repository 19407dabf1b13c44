// The pen during play: taps on the menu tab and the result screens' OK areas,
// the drag that the fight step reads as a pull code, and the start of a cast.
#include <algorithm>
#include <cmath>

#include "platform/sound.h"
#include "platform/system.h"
#include "play/game_wnd.h"
#include "play/touch_layout.h"

void CGameWnd::OnLButtonDown(uint32_t flags, platform::Point point) {
  if (m_suspended) return;
  PlaySoundFile(L"mncgen.shw");
  if (m_menuState != kMenuClosed) {
    OnMenuTap(point.x, point.y);
    return;
  }
  const int x = point.x;
  const int y = point.y;
  if (m_state == kStateCaught) {
    if (touch_layout::kCaughtOk.Contains(x, y)) NewCast();
    return;
  }
  if (m_state == kStateLost) {
    if (touch_layout::kLostOk.Contains(x, y)) NewCast();
    return;
  }
  if (touch_layout::kMenuTab.Contains(x, y)) {
    OpenMenu();
    return;
  }
  m_penDown = point;
  if (m_state == kStateIdle) m_state = kStateCharging;
  m_penPos = point;
  m_penHeld = 1;
  platform::Window::OnLButtonDown(flags, point);
}

void CGameWnd::OnLButtonUp(uint32_t flags, platform::Point point) {
  if (m_suspended) return;
  m_penHeld = 0;
  if (m_menuState == kMenuClosed) platform::Window::OnLButtonUp(flags, point);
}

void CGameWnd::OnMouseMove(uint32_t flags, platform::Point point) {
  m_penPos = point;
  platform::Window::OnMouseMove(flags, point);
}

// 100 x the keypad digit of the drag's direction, in 20-pixel cells, plus a
// quarter of its length.
int CGameWnd::GetPullCode() {
  if (!m_penHeld) return kPullNone;
  const int c0 = m_penDown.x / 20;
  const int c1 = m_penPos.x / 20;
  const int r0 = m_penDown.y / 20;
  const int r1 = m_penPos.y / 20;
  const int row = r1 < r0 ? 7 : r1 == r0 ? 4 : 1;
  const int digit = row + (c1 < c0 ? 0 : c1 == c0 ? 1 : 2);
  // A captured pen may be anywhere: the difference is taken where it cannot
  // overflow, and a drag longer than the screen allows is the strongest pull
  // rather than one that spills into the direction's digit.
  const double dx = static_cast<double>(m_penPos.x) - m_penDown.x;
  const double dy = static_cast<double>(m_penPos.y) - m_penDown.y;
  const int strength = static_cast<int>(std::min(std::sqrt(dx * dx + dy * dy) / 4, 99.0));
  return digit * 100 + strength;
}

void CGameWnd::NewCast() {
  platform::SeedRandom(platform::GetTickCount());
  m_state = kStateIdle;
  m_tension = 0.0f;
  m_viewX = 120;
  m_floatDip = 0;
  m_floatBob = 6;
  m_ambientTicks = 0;
  m_ambientNext = RandomRange(0, 300);
  platform::PlaySoundW(nullptr, 0);
}
