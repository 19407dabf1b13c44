// Title logo, the team's small logo and the main menu with its six entries.
// All 16-bit: the display has no palette yet when they are first drawn, and
// the front end brightens and darkens them.
#include <cmath>

#include "draw.h"
#include "families.h"
#include "palettes.h"
#include "ui_parts.h"

namespace assetgen {

namespace {
struct Entry {
  const char* label;
  int top, bottom;  // inclusive rows; every entry spans columns 142..235
};
constexpr Entry kEntries[6] = {{"New outing", 77, 97}, {"Resume", 102, 122}, {"Options", 128, 148},
                               {"Credits", 153, 173},  {"Help", 177, 197},   {"Quit", 202, 222}};

// Brightening by up to +100 must never turn the logo into its white key, so
// every colour keeps at least one channel well below 148.
void TitleLogo(Pack& pack) {
  Canvas canvas(212, 64);
  cairo_t* cr = canvas.cr();
  // Everything stays above row 44 right of column 31: the options panel covers
  // the rest when it opens over the menu.
  OutlinedText(cr, "Tidewick", 102, 34, {31, true}, Rgb8(28, 112, 140), Rgb8(14, 40, 58), 3, Align::kCentre);
  cairo_move_to(cr, 20, 40);
  for (int x = 20; x <= 190; x += 2) cairo_line_to(cr, x, 40 + 1.8 * std::sin(x * 0.12));
  cairo_set_line_width(cr, 2.5);
  SetColour(cr, Rgb8(232, 140, 36));
  cairo_stroke(cr);
  // A float bobbing on the wave at the right end.
  FillRect(cr, 196, 24, 4, 9, Rgb8(220, 56, 36));
  Ellipse(cr, 198, 37, 4.5, 5);
  SetColour(cr, Rgb8(232, 140, 36));
  cairo_fill(cr);
  pack.Image("twslg01.shk", ToKeyed16(canvas, kKeyWhite));
}

void TeamLogo(Pack& pack) {
  Canvas canvas(24, 24);
  cairo_t* cr = canvas.cr();
  cairo_arc(cr, 12, 12, 11.5, 0, 2 * kPi);
  SetColour(cr, ink::kPanelDark);
  cairo_fill(cr);
  cairo_arc(cr, 12, 12, 10, 0, 2 * kPi);
  SetColour(cr, ink::kPanel);
  cairo_fill(cr);
  cairo_move_to(cr, 3, 15);
  cairo_curve_to(cr, 8, 11, 10, 19, 14, 15);
  cairo_curve_to(cr, 17, 12, 19, 16, 21, 14);
  cairo_set_line_width(cr, 2);
  SetColour(cr, ink::kCream);
  cairo_stroke(cr);
  FillRect(cr, 11, 5, 2, 5, ink::kFloatRed);
  Ellipse(cr, 12, 11, 2.5, 2);
  SetColour(cr, ink::kGold);
  cairo_fill(cr);
  pack.Image("adl01s.shk", ToKeyed16(canvas, kKeyBlue));
}

void MenuPicture(Canvas& canvas, bool lit) {
  cairo_t* cr = canvas.cr();
  VerticalGradient(cr, 0, 0, 240, 170, ink::kSkyHigh, Rgb8(236, 222, 196));
  cairo_arc(cr, 40, 130, 16, 0, 2 * kPi);  // a low morning sun on the left
  SetColour(cr, Rgb8(255, 236, 170));
  cairo_fill(cr);
  cairo_move_to(cr, 0, 170);
  for (int x = 0; x <= 240; x += 4) cairo_line_to(cr, x, 150 - 18 * std::sin(x * 0.018 + 0.4));
  cairo_line_to(cr, 240, 172);
  cairo_close_path(cr);
  SetColour(cr, Rgb8(96, 138, 110));
  cairo_fill(cr);
  VerticalGradient(cr, 0, 170, 240, 150, Rgb8(140, 182, 196), Rgb8(44, 96, 122));
  for (int i = 0; i < 14; ++i) {
    const double y = 178 + i * i * 0.7;
    FillRect(cr, 20 + 60 * Hash01(i, 0, 70), y, 20 + 30 * Hash01(i, 1, 70), 1, Colour{1, 1, 1, 0.35});
  }
  // An angler on a jetty in the lower left, rod bent over the water.
  FillRect(cr, 0, 268, 112, 8, ink::kWood);
  FillRect(cr, 0, 276, 112, 3, ink::kWoodDark);
  for (int x = 8; x < 112; x += 26) FillRect(cr, x, 279, 4, 41, ink::kWoodDark);
  const Colour figure = Rgb8(34, 52, 58);
  Ellipse(cr, 70, 236, 7, 8);
  SetColour(cr, figure);
  cairo_fill(cr);
  Ellipse(cr, 70, 229, 11, 3);
  cairo_fill(cr);
  RoundedRect(cr, 60, 243, 20, 26, 5);
  cairo_fill(cr);
  cairo_move_to(cr, 78, 252);
  cairo_curve_to(cr, 100, 220, 120, 200, 128, 196);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, 128, 196);
  cairo_line_to(cr, 130, 250);
  cairo_set_line_width(cr, 1);
  SetColour(cr, Colour{1, 1, 1, 0.8});
  cairo_stroke(cr);
  FillRect(cr, 129, 248, 3, 4, ink::kFloatRed);
  // A calm column behind the entries.
  RoundedRect(cr, 136, 71, 106, 158, 8);
  SetColour(cr, Colour{0.08, 0.2, 0.26, 0.55});
  cairo_fill(cr);
  for (const Entry& entry : kEntries) {
    const int h = entry.bottom - entry.top + 1;
    RoundedRect(cr, 142.5, entry.top + 0.5, 93, h - 1, 5);
    SetColour(cr, lit ? ink::kHighlight : Rgb8(20, 46, 58));
    cairo_fill(cr);
    RoundedRect(cr, 143.5, entry.top + 1.5, 91, h - 3, 4);
    SetColour(cr, lit ? Rgb8(250, 190, 64) : Rgb8(48, 102, 120));
    cairo_fill(cr);
    Text(cr, entry.label, 189, entry.top + h - 6, {11, true}, lit ? ink::kInk : ink::kCream, Align::kCentre);
  }
  Grain(canvas, 0, 0, 240, 70, 0.01, 71);
}

// The menu is faded with black as a key under the options, so black must not occur.
assetio::TwImage WithoutBlack(assetio::TwImage image) {
  for (std::uint16_t& pixel : image.pixels)
    if (pixel == 0x0000) pixel = 0x0841;
  return image;
}
}  // namespace

void DrawTitleAndMainMenu(Pack& pack) {
  TitleLogo(pack);
  TeamLogo(pack);
  Canvas menu(240, 320), litMenu(240, 320);
  MenuPicture(menu, false);
  MenuPicture(litMenu, true);
  pack.Image("mmb01.shk", WithoutBlack(ToOpaque16(menu)));
  pack.Image("mmb01p.shk", WithoutBlack(ToOpaque16(litMenu)));
}

}  // namespace assetgen
