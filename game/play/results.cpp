// Landing a fish, its points and its place in the keep net, and the Caught and
// Lost screens that stay until the OK tap.
#include "play/game_wnd.h"
#include "shell/sprite_drawing.h"

namespace {

// Points by length band (upper bound inclusive) and species.
struct PointsRow {
  int maxLength;
  uint32_t points[3];
};
constexpr PointsRow kPointsTable[] = {
    {15, {1, 3, 2}},  {25, {2, 4, 3}},   {30, {4, 6, 4}},   {38, {4, 7, 5}},
    {50, {5, 10, 7}}, {80, {7, 15, 10}}, {2147483647, {15, 30, 20}},
};

// Label positions on the result screens, by species.
constexpr int kLabelX[3] = {85, 81, 93};

bool KnownSpecies(int species) { return species >= 0 && species <= 2; }

}  // namespace

uint32_t CGameWnd::CatchPoints(int species, int length) {
  if (!KnownSpecies(species)) return 0;
  for (const PointsRow& row : kPointsTable) {
    if (length <= row.maxLength) return row.points[species];
  }
  return 0;
}

bool CGameWnd::LandingStep() {
  int s = m_animStep;
  DrawOnAnglerSpot(m_getFish[s / 2]);
  s += 1;
  if (s != 6) {
    m_animStep = s;
    return false;
  }
  m_animStep = 0;
  m_state = kStateCaught;
  m_points += CatchPoints(m_fish.species, m_fish.length);
  AddToKeepNet(m_fish.length, m_fish.species);
  PlaySoundFile(L"success.shw");
  return true;
}

void CGameWnd::ResultScreenStep() {
  const bool caught = m_state == kStateCaught;
  DrawAt(&m_back, 0, 0, caught ? &m_success : &m_fail);

  const int species = m_fish.species;
  const uint32_t length = static_cast<uint32_t>(m_fish.length);
  int frame = (m_tick % 12) / 3;  // 0, 1, 2, 1
  if (frame == 3) frame = 1;
  auto drawLabel = [&] {
    if (KnownSpecies(species))
      DrawKeyedAt(&m_back, kLabelX[species], 250, &m_labelSpecies[species], 31);
  };
  if (KnownSpecies(species))
    DrawKeyedAt(&m_back, 70, 80, &m_fishPic[species][frame][SizeClass(m_fish.length)], 31);
  if (caught) {
    drawLabel();
    DrawNumber(length, m_back, 155, 304, 1);
  } else {
    DrawNumber(length, m_back, 155, 304, 1);
    drawLabel();
  }
  Present(m_back);
  m_tick += 1;
}
