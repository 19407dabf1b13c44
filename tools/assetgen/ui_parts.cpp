/*
 * Draws shared interface pieces by filling rounded shapes over one another, and crops or grains
 * canvases that are already drawn.
 */
#include "ui_parts.h"

#include <algorithm>

namespace assetgen {

// Each fill leaves a pixel of earlier ones showing: the outline all round, the light face at the
// left and top, and the dark one at the right and bottom, where it reaches a pixel further than
// the last.
void Panel(cairo_t* cr, double x, double y, double w, double h, double radius) {
  RoundedRect(cr, x, y, w, h, radius);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, radius - 1);
  SetColour(cr, ink::kPanelLight);
  cairo_fill(cr);
  RoundedRect(cr, x + 2, y + 2, w - 3, h - 3, radius - 1);
  SetColour(cr, ink::kPanelDark);
  cairo_fill(cr);
  RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, radius - 2);
  SetColour(cr, ink::kPanel);
  cairo_fill(cr);
}

void ItemRow(cairo_t* cr, double x, double y, double w, double h, const std::string& label, double labelX, bool lit) {
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
  SetColour(cr, lit ? ink::kHighlight : ink::kPanelDark);
  cairo_fill(cr);
  RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, 3);
  SetColour(cr, lit ? Rgb8(250, 196, 70) : Rgb8(54, 104, 122));
  cairo_fill(cr);
  // Condensed, then smaller, when the label would otherwise run past the row's end.
  Font font{11, true};
  // The first pass only condenses; later ones take off half a point each. Size 8 is the floor,
  // even if the label is still too wide.
  while (TextWidth(cr, label, font) > x + w - 4 - labelX && font.size > 8) {
    if (font.condensed) font.size -= 0.5;
    font.condensed = true;
  }
  Text(cr, label, labelX, y + h - 6, font, lit ? ink::kInk : ink::kCream);
}

assetio::TwImage CropOpaque(const Canvas& canvas, int x, int y, int w, int h) {
  Canvas piece(w, h);
  piece.Paste(canvas, x, y, w, h, 0, 0);
  return ToOpaque16(piece);
}

void Grain(Canvas& canvas, int x, int y, int w, int h, double amount, int seed) {
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) {
      Canvas::Pixel p = canvas.At(column, row);
      // One delta serves all three channels, so grain changes brightness rather than tint.
      const int delta = static_cast<int>((Hash01(column, row, seed) - 0.5) * 2 * amount * 255);
      // Clamped as an int before narrowing, or 255 + 2 would wrap to 1.
      auto add = [delta](std::uint8_t c) { return static_cast<std::uint8_t>(std::clamp(c + delta, 0, 255)); };
      canvas.Set(column, row, {add(p.r), add(p.g), add(p.b), p.a});
    }
}

}  // namespace assetgen
