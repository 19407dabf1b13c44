// An outing's life between ticks: its start, each new cast, the keep net, the
// pen and the choice of bait and float.
#include "play/outing.h"

#include <algorithm>
#include <cmath>

#include "platform/system.h"
#include "play/touch_layout.h"

void Outing::Begin(int hour, uint32_t points) {
  m_points = points;
  m_tick = 0;
  m_bait = 0;
  m_castBait = 0;
  m_float = 0;
  m_clock = static_cast<uint32_t>(hour) * kClockUnitsPerHour;
}

void Outing::NewCast(uint32_t seed) {
  platform::SeedRandom(seed);
  m_state = kStateIdle;
  m_tension = 0.0f;
  m_viewX = 120;
  m_floatDip = 0;
  m_floatBob = 6;
  m_ambientTicks = 0;
  m_ambientNext = RandomRange(0, 300);
}

void Outing::AddToKeepNet(int length, int species) { m_keepNet.push_back(Catch{.species = species, .length = length}); }

void Outing::FreeKeepNet() { m_keepNet = {}; }

TapResult Outing::PenDown(PenPoint point) {
  const int x = point.x;
  const int y = point.y;
  if (m_state == kStateCaught) return touch_layout::kCaughtOk.Contains(x, y) ? TapResult::kNewCast : TapResult::kNone;
  if (m_state == kStateLost) return touch_layout::kLostOk.Contains(x, y) ? TapResult::kNewCast : TapResult::kNone;
  if (touch_layout::kMenuTab.Contains(x, y)) return TapResult::kOpenMenu;
  m_penDown = point;
  if (m_state == kStateIdle) m_state = kStateCharging;
  m_penPos = point;
  m_penHeld = 1;
  return TapResult::kHolding;
}

void Outing::PenUp() { m_penHeld = 0; }

void Outing::PenMove(PenPoint point) { m_penPos = point; }

int Outing::GetPullCode() const {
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

bool Outing::ChooseBait(int bait) {
  if (bait < 0 || bait >= kBaitCount || m_points < kBaitCost[bait]) return false;
  m_bait = bait;
  return true;
}

void Outing::ChooseFloat(int choice) {
  if (choice >= 0 && choice < kFloatCount) m_float = choice;
}

uint32_t Outing::CastsPaidFor(int bait) const { return kBaitCost[bait] == 0 ? 0 : m_points / kBaitCost[bait]; }

int Outing::RandomRange(int low, int high) { return low + platform::Random() % (high - low + 1); }
