// The Caught and Lost screens that stay until the OK tap.
#include "play/game_wnd.h"
#include "shell/sprite_drawing.h"

// Paints the caught or lost background first, then the fish, its label and its length over it.
// IsKnownSpecies guards both table lookups, so an unknown species shows only the background and
// the number.
void CGameWnd::DrawResultScreen(const ResultPicture& result) {
  DrawAt(&m_back, 0, 0, result.caught ? &m_success : &m_fail);
  const int species = result.species;
  const uint32_t length = static_cast<uint32_t>(result.length);
  auto drawLabel = [&] {
    if (IsKnownSpecies(species))
      DrawKeyedAt(&m_back, kSpecies[species].resultLabelX, 250, &m_labelSpecies[species], 31);
  };
  if (IsKnownSpecies(species))
    DrawKeyedAt(&m_back, 70, 80, &m_fishPic[species][result.frame][SizeClass(result.length)], 31);
  if (result.caught) {
    drawLabel();
    DrawNumber(length, m_back, 155, 304, 1);
  } else {
    DrawNumber(length, m_back, 155, 304, 1);
    drawLabel();
  }
}
