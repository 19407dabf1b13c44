// One play tick: compose the whole frame in the back buffer, advance the play
// state and present. The order of the steps is part of the game's rules.
#include <cmath>

#include "play/game_wnd.h"
#include "platform/system.h"
#include "shell/sprite_drawing.h"

namespace {

// Runs play one timer tick at a time. OnTimer paints the scene into m_back, then m_state picks the
// cast animation, the landing or UpdateLine, which reads the pen and moves the float. Gauge and
// figures go on top, the break and landing tests set the state for the next tick, and the frame is
// presented. The steps share m_viewX, m_animStep and m_tension, which is the power of the cast
// until the float settles and the pull on the line afterwards. Caught and lost states go to
// ResultScreenStep instead.
constexpr uint16_t kWhite = 0xFFFF;

// Distance from the reel point to the float, while the float is in the water.
uint32_t LineLength(int32_t state, const FishRecord& fish) {
  if ((state & kStatesInWater) == 0) return 0;
  const double dx = fish.x - 300;
  const double dy = fish.y - 310;
  return static_cast<uint32_t>(std::sqrt(dx * dx + dy * dy));
}

// Ticks without reeling after which the line of a fish of this length goes slack for good.
int SlackLimit(int length) {
  if (length < 20) return 120;
  if (length < 35) return 150;
  if (length < 45) return 170;
  if (length < 55) return 200;
  if (length < 80) return 260;
  return 290;
}

}  // namespace

void CGameWnd::OnTimer(uint32_t id) {
  if (m_suspended || m_menuState != kMenuClosed) return;
  if (id != kPlayTimerId) {
    platform::Window::OnTimer(id);
    return;
  }
  if (m_state == kStateCaught || m_state == kStateLost) {
    ResultScreenStep();
    return;
  }

  if (m_state & kStatesInWater) {
    const int x = m_fish.x;
    // Both branches come to half of x, so the view pans at half the float's speed: x = 100 gives
    // 50, x = 300 gives 150.
    m_viewX = x <= 240 ? x + (240 - x) / 2 - 120 : (x - 240) / 2 + 120;
  } else {
    m_viewX = 120;
  }
  CKQBitmapProc::Blit(&m_back, 0, 0, &m_scene[(m_tick / 3) % 8], m_viewX, 0, 240, 320, 0, 0);
  DrawKeyedAt(&m_back, 235 - m_viewX, 320 - static_cast<int>(m_rod.dwHeight), &m_rod, 31);

  // Runs ahead of the state choice so that a launch shows its first animation step in the same
  // tick.
  if (m_state == kStateCharging) ChargeAndLaunch();

  // The pull direction exists only in the states that read the pen.
  bool pulled = false;
  int direction = 0;
  if (m_state == kStateCasting) {
    CastAnimationStep();
  } else if (m_state == kStateLanding) {
    // True means the fish was just caught: this frame is dropped unpresented and the next tick
    // draws the result screen.
    if (LandingStep()) return;
  } else {
    direction = UpdateLine();
    pulled = true;
    if (direction == 5) UnderwaterWindow();
  }
  const bool penStill = pulled && direction == 5;

  if (pulled) ReelSound(direction);
  ApplyLighting();

  if (m_state != kStateCasting && penStill && (m_state == kStateWaiting || m_state == kStateBiting) && m_float == 1) {
    // Keeps the light five rows above the float, whose top UnderwaterWindow set this tick at 60 -
    // m_floatBob or m_floatBob + 50.
    const int y = (m_state == kStateBiting && m_fish.flip == 1) ? 55 - m_floatBob : m_floatBob + 45;
    DrawAt(&m_back, 33, y, &m_chemLight);
  }

  TensionGauge();
  const uint32_t lineLength = LineLength(m_state, m_fish);
  DrawNumber(lineLength, m_back, 30, 303, 0);
  BreakLandingAndReelTests(lineLength);

  DrawNumber(m_points, m_back, 150, 13, 1);
  DrawKeyedAt(&m_back, 168, 0, &m_menuTab, 31);

  DrawClockFace();
  AdvanceClock();
  PlayAmbientSound();

  Present(m_back);
  m_ambientTicks += 1;
  m_tick = (m_tick + 1) % 24;
  platform::Window::OnTimer(id);
}

void CGameWnd::ChargeAndLaunch() {
  if (m_tension < 100.0f) m_tension += 4.0f;
  if (m_penHeld) return;

  // Each dearer bait the player cannot pay for falls back to the free one.
  static const struct {
    int32_t bait;
    uint32_t cost;
  } kBaitCosts[] = {{1, 4}, {2, 5}, {3, 7}};
  for (const auto& bait : kBaitCosts) {
    if (m_bait != bait.bait) continue;
    // Comparing first keeps the unsigned points from wrapping: with 5 points, bait 3 at cost 7
    // becomes bait 0 and the points stay.
    if (m_points >= bait.cost)
      m_points -= bait.cost;
    else
      m_bait = 0;
  }

  const int aimX = m_viewX + (m_penPos.x - 120) / 2 + 120;
  const int aimY = static_cast<int>(250.0 - m_tension);
  m_castBait = m_bait;
  m_fish = MakeFish(m_castBait, aimX, aimY);
  m_animStep = 0;
  m_state = kStateCasting;
}

void CGameWnd::CastAnimationStep() {
  int s = m_animStep;
  if (s <= 16) {
    const platform::Point base{320 - m_viewX, 300};
    const int frame = s < 8 ? s : 7;
    const float curve = s < 8 ? static_cast<float>(s) : 0.0f;
    const platform::Point tip = DrawRod(m_back, base, s, curve, 180, 0, 1);
    if (s < 8) {
      CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, 255 - m_viewX, 315, kWhite);
    } else {
      // Dividing first makes the line's end move in equal whole steps from 0 at s = 8: a fish at
      // row 190 gives 23 a step, so 184 at s = 16.
      const int endX = ((m_viewX - 280 + m_fish.x) / 8) * (s - 8);
      const int endY = (m_fish.y / 8) * (s - 8);
      CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, endX, endY, kWhite);
    }
    DrawRod(m_back, base, s, curve, 180, 1, 1);
    DrawOnAnglerSpot(m_throw[frame]);
    if (s == 8) PlaySoundFile(L"put.shw");
    m_animStep = s + 1;
    return;
  }

  if (s == 17) PlaySoundFile(L"pong.shw");
  const int k = s <= 18 ? 24 - s : 5;
  const platform::Point base{(k + 22) * 10 - m_viewX, 320};
  const platform::Point tip = DrawRod(m_back, base, 60, 0.0f, (k + 28) * 5, 0, 0);
  CKQBitmapProc::DrawLine(&m_back, tip.x, tip.y, m_fish.x - m_viewX, m_fish.y, kWhite);
  if (s == 20) PlaySoundFile(L"getrod.shw");
  DrawRod(m_back, base, 60, 0.0f, 165, 1, 0);
  DrawOnAnglerSpot(m_down[s - 17]);
  s += 1;
  // Both resets matter to the next state: DrawRodOverFloat counts m_animStep up from 0, and the
  // tension still holds the power of the cast.
  if (s == 23) {
    s = 0;
    m_tension = 0.0f;
    m_state = kStateWaiting;
  }
  m_animStep = s;
}

void CGameWnd::UnderwaterWindow() {
  if (m_state != kStateWaiting && m_state != kStateBiting) return;
  DrawAt(&m_back, 10, 35, &m_underwater[(m_tick / 3) % 8]);
  const int floatWidth = static_cast<int>(m_floatClose.dwWidth);

  if (m_state == kStateWaiting) {
    const int n = m_fish.counter;
    // The counter falls by one a tick while the pen is still, so nibbles come in bursts, such as
    // 399 to 300, 119 to 81 and 29 to 1, each with a sound near its start.
    const bool nibbles = (n / 100) % 4 == 3 || (80 < n && n < 120) || (0 < n && n < 30);
    if (nibbles) {
      if (n == 118 || n == 28 || (n > 100 && n % 100 == 99)) PlaySoundFile(L"eh.shw");
      m_floatBob += (m_tick % 12) / 6 == 1 ? 1 : -1;
      m_floatDip = 1;
    } else {
      m_floatBob = 6;
      m_floatDip = 0;
    }
    // Top row and height add up to 70, so the float sinks behind a fixed waterline: a bob of 6
    // shows 14 rows from row 56.
    CKQBitmapProc::Blit(&m_back, 33, m_floatBob + 50, &m_floatClose, 0, 0, floatWidth, 20 - m_floatBob, 0, 0);
    return;
  }

  m_floatDip = 1;
  m_floatBob += m_tick < 12 ? -1 : 1;
  if (m_fish.flip == 0)
    CKQBitmapProc::Blit(&m_back, 33, m_floatBob + 50, &m_floatClose, 0, 0, floatWidth, 20 - m_floatBob, 0, 0);
  else
    CKQBitmapProc::Blit(&m_back, 33, 60 - m_floatBob, &m_floatClose, 0, 0, floatWidth, m_floatBob + 10, 0, 0);
}

void CGameWnd::ReelSound(int direction) {
  if (m_state != kStateHooked || direction >= 7 || direction == 5 || !(m_tension > 40.0f)) return;
  const bool oddTick = (m_tick % 2) == 1;
  if (m_tension < 52.0f) {
    if (oddTick) PlaySoundFile(L"t01.shw");
  } else if (m_tension < 64.0f) {
    if (oddTick) PlaySoundFile(L"t02.shw");
  } else if (m_tension < 76.0f) {
    PlaySoundFile(L"t03.shw");
  } else if (m_tension < 88.0f) {
    PlaySoundFile(L"t04.shw");
  } else if (m_tension < 100.0f) {
    PlaySoundFile(L"t05.shw");
  } else {
    PlaySoundFile(L"t06.shw");
  }
}

void CGameWnd::TensionGauge() {
  // Capped for the bar, whose foot stays at row 316 while t is its height; above 100 it blinks
  // instead, until the line breaks above 130.
  int t = static_cast<int>(m_tension);
  if (t > 100) t = 100;
  if (m_tension > 100.0f) {
    m_gaugeBlink = !m_gaugeBlink;
    DrawAt(&m_back, 3, 215, &m_gaugeFrame);
  } else {
    m_gaugeBlink = 1;
    DrawKeyedAt(&m_back, 3, 215, &m_gaugeFrame, 0xFFDF);
  }
  if (m_gaugeBlink)
    CKQBitmapProc::Blit(&m_back, 4, 316 - t, &m_gaugeBar, 0, 0, static_cast<int>(m_gaugeBar.dwWidth), t, 0, 0);
}

void CGameWnd::BreakLandingAndReelTests(uint32_t lineLength) {
  if (m_state == kStateHooked) {
    const int length = m_fish.length;
    // A fish of length 30 allows 150 - 60 = 90 ticks without a pull, as UpdateBite zeroes the
    // counter on each pull.
    if (!(m_tension <= 130.0f) || m_fish.counter > SlackLimit(length) - 2 * length) {
      m_state = kStateLost;
      PlaySoundFile(L"brk.shw");
      platform::Sleep(1000);
      PlaySoundFile(L"fail.shw");
    }
    // A fish at the angler's feet is landed even when the line broke this very tick.
    if (lineLength < 18) {
      m_animStep = 0;
      m_state = kStateLanding;
    }
  } else if (m_state == kStateWaiting) {
    // UpdateTension brings a waiting float in by 50 rows a tick and stops it at row 305, so a
    // reeled-in line does pass 300 and ends the cast.
    if (lineLength < 30 || m_fish.y > 300) m_state = kStateIdle;
  }
}
