// The outing's heads-up display: digits, clock faces, tension gauge and menu tab.
// It is drawn after the night shading, so it keeps full brightness.
#include <cmath>

#include "draw.h"
#include "families.h"
#include "palettes.h"

namespace assetgen {

namespace {
constexpr int kDigitWidth = 8, kDigitHeight = 12;  // the score is cut off above 13 rows
constexpr int kClockSide = 32;                     // faces above 35 rows would cover the inset

// Bold 6 x 10 numerals, drawn pixel by pixel so that they stay crisp at 1x.
constexpr const char* kNumerals[10][10] = {
    {".####.", "##..##", "##..##", "##.###", "##.###", "###.##", "###.##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "####..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "######"},
    {".####.", "##..##", "....##", "....##", "...##.", "..##..", ".##...", "##....", "##....", "######"},
    {".####.", "##..##", "....##", "....##", "..###.", "....##", "....##", "....##", "##..##", ".####."},
    {"...##.", "..###.", ".####.", "##.##.", "##.##.", "######", "...##.", "...##.", "...##.", "...##."},
    {"######", "##....", "##....", "#####.", "....##", "....##", "....##", "....##", "##..##", ".####."},
    {".####.", "##..##", "##....", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"######", "....##", "....##", "...##.", "...##.", "..##..", "..##..", ".##...", ".##...", ".##..."},
    {".####.", "##..##", "##..##", "##..##", ".####.", "##..##", "##..##", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", "##..##", "##..##", ".#####", "....##", "....##", "##..##", ".####."},
};

bool NumeralPixel(int digit, int x, int y) {
  return x >= 0 && x < 6 && y >= 0 && y < 10 && kNumerals[digit][y][x] == '#';
}
}  // namespace

Strip DrawDigitStrip() {
  auto canvas = std::make_unique<Canvas>(10 * kDigitWidth, kDigitHeight);
  const Canvas::Pixel fill{255, 255, 255, 255}, rim{22, 28, 40, 255};
  for (int digit = 0; digit < 10; ++digit)
    for (int y = 0; y < kDigitHeight; ++y)
      for (int x = 0; x < kDigitWidth; ++x) {
        const int gx = x - 1, gy = y - 1;
        bool nearGlyph = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) nearGlyph = nearGlyph || NumeralPixel(digit, gx + dx, gy + dy);
        if (NumeralPixel(digit, gx, gy))
          canvas->Set(digit * kDigitWidth + x, y, fill);
        else if (nearGlyph)
          canvas->Set(digit * kDigitWidth + x, y, rim);
      }
  return {"number.shk", std::move(canvas), kKeyNearWhite};
}

Strip DrawClockStrip() {
  auto canvas = std::make_unique<Canvas>(12 * kClockSide, kClockSide);
  cairo_t* cr = canvas->cr();
  for (int hour = 0; hour < 12; ++hour) {
    const double cx = hour * kClockSide + 16, cy = 16;
    cairo_arc(cr, cx, cy, 15.5, 0, 2 * kPi);
    SetColour(cr, ink::kOutline);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 13.5, 0, 2 * kPi);
    SetColour(cr, ink::kCream);
    cairo_fill(cr);
    // Shade on the side away from the sun: the dial minus a copy moved towards the light.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_arc(cr, cx, cy, 13.5, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx - 1.5, cy - 1.5, 13.5, 0, 2 * kPi);
    cairo_clip(cr);
    cairo_arc(cr, cx, cy, 13.5, 0, 2 * kPi);
    SetColour(cr, Rgb8(214, 204, 178));
    cairo_fill(cr);
    cairo_reset_clip(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int tick = 0; tick < 12; ++tick) {
      const double angle = tick * kPi / 6;
      const double inner = tick % 3 == 0 ? 9.5 : 11.0;
      cairo_move_to(cr, cx + std::sin(angle) * inner, cy - std::cos(angle) * inner);
      cairo_line_to(cr, cx + std::sin(angle) * 13, cy - std::cos(angle) * 13);
      cairo_set_line_width(cr, tick % 3 == 0 ? 2.0 : 1.2);
      SetColour(cr, tick == 0 ? ink::kFloatRed : ink::kPanel);
      cairo_stroke(cr);
    }
    const double angle = hour * kPi / 6;
    cairo_move_to(cr, cx - std::sin(angle) * 2, cy + std::cos(angle) * 2);
    cairo_line_to(cr, cx + std::sin(angle) * 9, cy - std::cos(angle) * 9);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, ink::kInk);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 2, 0, 2 * kPi);
    SetColour(cr, ink::kFloatRed);
    cairo_fill(cr);
  }
  return {"time.shk", std::move(canvas), kKeyNearWhite};
}

void DrawGaugeAndTab(Pack& pack) {
  // Frame: a one-pixel border only. Its transparent interior turns near-white
  // when the line is in danger, so no key colour may sit outside the border.
  Canvas frame(10, 102);
  FillRect(frame.cr(), 0, 0, 10, 102, ink::kOutline);
  cairo_set_operator(frame.cr(), CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(frame.cr(), 1, 1, 8, 100);
  cairo_fill(frame.cr());
  pack.Image("frame.shk", ToKeyed16(frame, kKeyNearWhite));

  // Bar: the game shows it from its top row whatever the tension, so it is
  // uniform from top to bottom and shaded only across.
  Canvas bar(8, 100);
  const Colour columns[8] = {Rgb8(150, 40, 24), Rgb8(255, 170, 110), Rgb8(246, 120, 60), Rgb8(240, 100, 48),
                             Rgb8(232, 90, 44), Rgb8(214, 78, 40), Rgb8(190, 64, 34), Rgb8(130, 34, 22)};
  for (int x = 0; x < 8; ++x) FillRect(bar.cr(), x, 0, 1, 100, columns[x]);
  pack.Image("graph.shk", ToOpaque16(bar, Dithering::kOff));

  // Menu tab in the top-right corner; the game only answers taps from screen x 170.
  Canvas tab(72, 20);
  cairo_t* cr = tab.cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  RoundedRect(cr, 2, -6, 70, 26, 6);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  RoundedRect(cr, 3, -6, 68, 25, 5);
  SetColour(cr, ink::kPanelLight);
  cairo_fill(cr);
  RoundedRect(cr, 4, -6, 67, 24, 4);
  SetColour(cr, ink::kPanel);
  cairo_fill(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  Text(cr, "Menu", 37, 14, {11, true}, ink::kCream, Align::kCentre);
  pack.Image("menu.shk", ToKeyed16(tab, kKeyBlue));
}

}  // namespace assetgen
