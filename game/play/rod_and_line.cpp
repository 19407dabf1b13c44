// The fight step of a tick: the pen's pull read as bite, strike, reeling and
// tension, and the rod, line and angler drawn to match.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "play/game_wnd.h"

namespace {

constexpr uint16_t kRodColour = 0x0000;
constexpr uint16_t kLineColour = 0xFFFF;
constexpr uint16_t kFloatMarkColour = 0xFFE0;

// Where each angler pose holds the rod, in scene columns and screen rows.
constexpr platform::Point kPoseBase[4] = {{265, 280}, {280, 277}, {290, 277}, {310, 277}};

void SetRodPixel(_KQBMP& dest, int column, int row) {
  if (row < 0 || column < 0 || row >= static_cast<int>(dest.dwHeight) || column >= static_cast<int>(dest.dwWidth)) return;
  static_cast<uint16_t*>(static_cast<void*>(dest.pBits))[row * static_cast<int>(dest.dwWidth) + column] = kRodColour;
}

}  // namespace

platform::Point CGameWnd::DrawRod(_KQBMP& dest, platform::Point base, int bend, float curve, int length, int draw,
                                  int whip) {
  const int s = std::abs(bend) / 5;
  const int L = length - s;
  const int E = whip ? 10 : 0;
  // No caller passes a rod shorter than its bend; the square roots and the
  // divisions below need a positive body.
  if (L <= 0) return base;

  const int x0 = base.x - static_cast<int>(std::sqrt(static_cast<double>(L)) * static_cast<double>(curve));
  const float q = static_cast<float>(L - E + 1) * static_cast<float>(bend) / static_cast<float>(L);
  const int r = static_cast<int>(std::sqrt(static_cast<double>(E)) * static_cast<double>(curve) + static_cast<double>(q));
  const platform::Point tip{x0 - r, base.y - L + E};
  if (!draw || dest.pBits == nullptr || dest.wBitCount != 16) return tip;

  for (int i = 0; i < L; ++i) {
    const float o = static_cast<float>(L - i) * static_cast<float>(bend) / static_cast<float>(L);
    const int u = static_cast<int>(std::sqrt(static_cast<double>(i)) * curve - o);
    const int w = static_cast<int>(std::sqrt(static_cast<double>(i + 1)) * curve - o);
    // The rod thickens from the tip (0) to the base (4).
    const int t = -static_cast<int>(static_cast<float>(i) / static_cast<float>(L) * (-5.0));
    const int left = std::min(u, w);
    const int run = std::abs(w - u) + t;
    const int row = base.y - L + i;
    for (int j = 0; j <= run; ++j) SetRodPixel(dest, x0 + left + j, row);
  }
  if (E == 10) {
    // The whip bends the other way over the top ten rows.
    for (int i = 0; i < 10; ++i) {
      const float o = static_cast<float>(L - i + 1) * static_cast<float>(bend) / static_cast<float>(L);
      const int u = static_cast<int>(std::sqrt(static_cast<double>(i)) * curve + o);
      const int w = static_cast<int>(std::sqrt(static_cast<double>(i + 1)) * curve + o);
      const int left = std::min(u, w);
      const int run = std::abs(w - u);
      const int row = base.y - L + i;
      for (int j = 0; j <= run; ++j) SetRodPixel(dest, x0 - left - j, row);
    }
  }
  return tip;
}

int CGameWnd::UpdateLine() {
  const int code = GetPullCode();
  const int direction = code / 100;
  const int strength = code % 100;

  const bool hooked = UpdateBite(strength);
  if ((m_state == kStateWaiting || m_state == kStateBiting) && DrawRodOverFloat(strength)) return direction;
  if (m_state == kStateIdle || m_state == kStateCharging) {
    DrawRodReadyToCast();
    return direction;
  }
  UpdateTension(direction, strength, hooked);
  DrawRodInFight(direction, strength);
  return direction;
}

bool CGameWnd::UpdateBite(int strength) {
  // The bite comes on the tick after the countdown reached 0.
  if (m_state == kStateWaiting) {
    if (m_fish.counter == 0)
      m_state = kStateBiting;
    else if (m_fish.counter > 0 && strength == 0)
      m_fish.counter -= 1;
  }
  if (m_state == kStateBiting) {
    if (strength > 0 && m_fish.counter != -1 && m_animStep == 8)
      m_state = kStateHooked;
    else if (m_fish.counter != -1)
      m_fish.counter += 1;
    if (m_fish.counter > 25) {
      m_fish.counter = -1;
      m_state = kStateWaiting;
    }
  }
  // Any pull while waiting frightens the fish off; another one comes, drawn
  // with the bait this cast paid for (a bait chosen meanwhile is not yet paid).
  if (m_state == kStateWaiting && strength > 0 && m_fish.counter != -1)
    m_fish = MakeFish(m_castBait, m_fish.x, m_fish.y);
  const bool hooked = m_state == kStateHooked;
  if (hooked) m_fish.counter = strength > 0 ? 0 : m_fish.counter + 1;
  return hooked;
}

bool CGameWnd::DrawRodOverFloat(int strength) {
  if (m_floatDip && m_animStep < 4) m_animStep += 1;
  if (strength > 0 && m_animStep < 8) {
    DrawRodRaising(L"getrod2.shw");
    m_animStep += 1;
    return true;
  }
  if (strength == 0 && m_animStep > 0) {
    if (!(m_floatDip && m_animStep <= 4)) m_animStep -= 1;
    DrawRodRaising(L"getrod.shw");
    return true;
  }
  if (strength == 0 && m_animStep == 0) {
    const int floatX = m_fish.x - m_viewX;
    CKQBitmapProc::DrawLine(&m_back, floatX, m_fish.y, floatX, m_fish.y - 2, kFloatMarkColour);
    DrawRod(m_back, {270 - m_viewX, 320}, 60, 0.0f, 165, 1, 0);
    DrawOnAnglerSpot(m_down[7]);
    return true;
  }
  return false;
}

void CGameWnd::DrawRodReadyToCast() {
  const platform::Point base{320 - m_viewX, 300};
  const platform::Point tip = DrawRod(m_back, base, 0, 0.0f, 180, 0, 1);
  CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, 255 - m_viewX, 315, kLineColour);
  DrawRod(m_back, base, 0, 0.0f, 180, 1, 1);
  DrawOnAnglerSpot(m_throw[0]);
}

void CGameWnd::UpdateTension(int direction, int strength, bool hooked) {
  // The pen's row first, then its column.
  if (direction >= 1 && direction <= 3) {
    m_fish.y += m_state == kStateWaiting ? 50 : strength / 10;
    m_tension += static_cast<float>(strength / 10);
    if (m_fish.active) m_fish.stamina -= 4;
  } else if (direction == 8) {
    m_tension -= 3.0f;
  } else if (direction == 5) {
    m_tension -= m_fish.active ? 3.0f : 8.0f;
    m_fish.stamina += 1;
  }
  const int column = direction % 3;
  if (column == 1) {
    if (m_fish.dir % 3 != 1) {
      m_fish.x -= strength / 10;
      m_tension += 1.0f;
    }
  } else if (column == 0) {
    if (m_fish.dir % 3 != 0) {
      m_fish.x += strength / 10;
      m_tension += 1.0f;
    }
  } else {
    m_tension = static_cast<float>(static_cast<double>(m_tension) - 0.5);
  }
  if (m_fish.dir > 6 && m_tension < 40.0f && m_fish.y < 250) m_tension += static_cast<float>(m_fish.power / 3);
  if (m_tension < 0.0f) m_tension = 0.0f;
  if (m_state == kStateWaiting) m_tension = 0.0f;
  if (hooked) MoveFish();
  m_fish.y = std::clamp(m_fish.y, 150, 305);
  m_fish.x = std::clamp(m_fish.x, 50, 430);
}

void CGameWnd::DrawRodInFight(int direction, int strength) {
  // The angler leans with the pull.
  const int column = direction % 3;
  int bend = 60;
  int pose = m_fish.x / 120;
  if (column == 1) {
    bend = (strength + 30) * 2;
    pose = strength > 30 ? 0 : 1;
  } else if (column == 0) {
    bend = (30 - strength) * 2;
    pose = strength > 30 ? 3 : 2;
  }
  const int length = direction <= 3 ? 180 + strength : direction <= 6 ? 180 : 180 - strength;
  const float curve = m_state == kStateHooked ? static_cast<float>((300 - m_fish.x - bend) / (m_fish.y / 7)) : 0.0f;
  const int whip = m_state == kStateHooked ? 1 : 0;
  const platform::Point base{kPoseBase[pose].x - m_viewX, kPoseBase[pose].y};
  const platform::Point tip = DrawRod(m_back, base, bend, curve, length, 0, whip);
  CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, m_fish.x - m_viewX, m_fish.y, kLineColour);
  DrawRod(m_back, base, bend, curve, length, 1, whip);
  DrawOnAnglerSpot(m_player[pose][0]);
}

// The rod lifted (or lowered) step by step while the float waits; m_animStep is 0 to 7 here.
void CGameWnd::DrawRodRaising(const wchar_t* sound) {
  const int n = std::max(m_animStep, 5);
  const platform::Point base{(n + 22) * 10 - m_viewX, 320};
  if (m_animStep > 5) {
    const platform::Point tip = DrawRod(m_back, base, 60, 0.0f, (n + 28) * 5, 0, 0);
    CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, m_fish.x - m_viewX, m_fish.y, kLineColour);
    if (m_animStep == 6) PlaySoundFile(sound);
  }
  DrawRod(m_back, base, 60, 0.0f, 165, 1, 0);
  DrawOnAnglerSpot(m_down[7 - m_animStep]);
}
