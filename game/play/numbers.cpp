// Decimal numbers drawn with the digit pictures.
#include "play/game_wnd.h"
#include "shell/sprite_drawing.h"

// Finds the highest power of ten in the value, then draws digits rightwards from there; (x, y) is
// the top-left corner, or the bottom-right if bottomRight is set, and the opposite corner is
// returned.
platform::Point CGameWnd::DrawNumber(uint32_t value, _KQBMP& dest, int x, int y, int bottomRight) {
  int digits = 1;
  uint32_t place = 1;
  // Dividing value keeps place within 32 bits: 305 stops at 100, and 0 still gets one digit.
  while (value / place >= 10) {
    place *= 10;
    digits += 1;
  }
  const int dw = static_cast<int>(m_digit[0].dwWidth);
  const int dh = static_cast<int>(m_digit[0].dwHeight);
  platform::Point corner;
  int cx = x;
  int cy = y;
  if (bottomRight) {
    cx = x - digits * dw;
    cy = y - dh;
    corner = {cx, cy};
  } else {
    corner = {x + digits * dw, y + dh};
  }
  for (; place > 0; place /= 10) {
    DrawKeyedAt(&dest, cx, cy, &m_digit[value / place], 0xFFDF);
    value %= place;
    cx += dw;
  }
  return corner;
}
