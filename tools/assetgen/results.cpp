// The keep-net screen and the two result screens (Caught and Lost). The game
// draws the fish, its label and the numbers over them, so these pictures give
// each a calm place: a window for the fish, a name plate, a length plate.
#include <cmath>
#include <string>

#include "draw.h"
#include "families.h"
#include "ui_parts.h"

namespace assetgen {

namespace {
void Backdrop(Canvas& canvas, Colour top, Colour bottom, int seed) {
  cairo_t* cr = canvas.cr();
  VerticalGradient(cr, 0, 0, 240, 320, top, bottom);
  for (int i = 0; i < 9; ++i) {  // soft ripples
    Ellipse(cr, 40 + 170 * Hash01(i, 0, seed), 40 + 260 * Hash01(i, 1, seed), 30 + 20 * Hash01(i, 2, seed), 5);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Colour{1, 1, 1, 0.12});
    cairo_stroke(cr);
  }
  Grain(canvas, 0, 0, 240, 320, 0.015, seed);
}

void Window(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRect(cr, x - 4, y - 4, w + 8, h + 8, 6);
  SetColour(cr, ink::kWoodDark);
  cairo_fill(cr);
  RoundedRect(cr, x - 3, y - 3, w + 6, h + 6, 5);
  SetColour(cr, ink::kWood);
  cairo_fill(cr);
  VerticalGradient(cr, x, y, w, h, Rgb8(176, 210, 224), Rgb8(96, 150, 170));
}

// The escaped fish's water: deep, with weed at the bottom, bubbles rising and
// the broken line drifting slack from the top.
void OpenWater(cairo_t* cr, double x, double y, double w, double h) {
  VerticalGradient(cr, x, y, w, h, Rgb8(80, 126, 150), Rgb8(28, 60, 78));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 7; ++i) {
    const double sx = x + 8 + i * 14 + 4 * Hash01(i, 0, 64);
    cairo_move_to(cr, sx, y + h);
    cairo_curve_to(cr, sx - 6, y + h - 14, sx + 6, y + h - 24, sx - 2 + 4 * Hash01(i, 1, 64), y + h - 30 - 16 * Hash01(i, 2, 64));
    cairo_set_line_width(cr, 2.5);
    SetColour(cr, Rgb8(52, 104, 70));
    cairo_stroke(cr);
  }
  for (int i = 0; i < 9; ++i) {
    cairo_arc(cr, x + 14 + 76 * Hash01(i, 3, 64), y + 20 + (h - 50) * Hash01(i, 4, 64), 1.2 + 1.8 * Hash01(i, 5, 64), 0, 2 * kPi);
    SetColour(cr, Colour{0.85, 0.95, 1.0, 0.55});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x + w * 0.7, y);
  cairo_curve_to(cr, x + w * 0.95, y + 30, x + w * 0.45, y + 40, x + w * 0.75, y + 62);
  cairo_curve_to(cr, x + w * 0.9, y + 74, x + w * 0.6, y + 80, x + w * 0.66, y + 88);
  cairo_set_line_width(cr, 1);
  SetColour(cr, Colour{0.95, 0.95, 0.95, 0.8});
  cairo_stroke(cr);
}

void Net(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_line_width(cr, 1);
  SetColour(cr, Colour{0.95, 0.95, 0.9, 0.22});
  for (double d = -h; d < w; d += 12) {
    cairo_move_to(cr, x + d, y);
    cairo_line_to(cr, x + d + h, y + h);
    cairo_move_to(cr, x + d + h, y);
    cairo_line_to(cr, x + d, y + h);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Plate(cairo_t* cr, double x, double y, double w, double h) {
  RoundedRect(cr, x, y, w, h, 4);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, 3);
  SetColour(cr, Rgb8(44, 70, 84));
  cairo_fill(cr);
}

// A dark band behind the subtitle, so that it reads over the light sky of the backdrop.
void Ribbon(cairo_t* cr, double top, int lines) {
  RoundedRect(cr, 28, top, 184, 13.0 * lines + 2, 6);
  SetColour(cr, Colour{ink::kPanelDark.r, ink::kPanelDark.g, ink::kPanelDark.b, 0.85});
  cairo_fill(cr);
}

void ResultScreen(Pack& pack, const std::string& file, bool caught) {
  Canvas canvas(240, 320);
  cairo_t* cr = canvas.cr();
  if (caught) {
    Backdrop(canvas, Rgb8(120, 178, 210), Rgb8(48, 104, 130), 61);
    OutlinedText(cr, "Caught!", 120, 42, {28, true}, ink::kHighlight, ink::kPanelDark, 2.5, Align::kCentre);
    Ribbon(cr, 56, 1);
    Text(cr, "Into the keep net it goes.", 120, 65, {10, true}, ink::kCream, Align::kCentre);
  } else {
    Backdrop(canvas, Rgb8(110, 128, 150), Rgb8(44, 62, 84), 62);
    OutlinedText(cr, "Lost\u2026", 120, 38, {26, true}, Rgb8(236, 200, 190), ink::kPanelDark, 2.5, Align::kCentre);
    Ribbon(cr, 46, 2);
    Text(cr, "The line broke and", 120, 57, {10, true}, ink::kCream, Align::kCentre);
    Text(cr, "the fish got away.", 120, 70, {10, true}, ink::kCream, Align::kCentre);
  }
  Window(cr, 70, 80, 100, 166);  // the fish, drawn by the game
  if (!caught) OpenWater(cr, 70, 80, 100, 166);  // no net: it got away
  Plate(cr, 78, 248, 86, 24);    // name plate under the label
  Plate(cr, 60, 286, 120, 22);   // length plate; the number ends at column 154
  Text(cr, "Length", 64, 302, {9, true}, ink::kCream);
  Text(cr, "cm", 157, 302, {10, true}, ink::kCream);
  if (caught) {
    Button(cr, 207, 288, 32, 31, false, Rgb8(86, 150, 80));
    Text(cr, "OK", 223, 308, {11, true}, ink::kCream, Align::kCentre);
  } else {
    Button(cr, 202, 289, 37, 30, false, Rgb8(86, 150, 80));
    Text(cr, "OK", 220, 309, {11, true}, ink::kCream, Align::kCentre);
  }
  pack.Image(file, ToOpaque16(canvas));
}

void KeepNetScreen(Pack& pack) {
  Canvas canvas(240, 320);
  cairo_t* cr = canvas.cr();
  Backdrop(canvas, Rgb8(88, 140, 120), Rgb8(40, 84, 80), 63);
  OutlinedText(cr, "Keep net", 120, 30, {20, true}, ink::kCream, ink::kPanelDark, 2, Align::kCentre);
  Plate(cr, 6, 42, 110, 19);
  Plate(cr, 124, 42, 110, 19);
  Text(cr, "Points", 58, 56, {10, true}, ink::kHighlight, Align::kRight);  // the number follows from x 62
  Text(cr, "Fish", 166, 56, {10, true}, ink::kHighlight, Align::kRight);   // and from x 170
  // The window shows two 100-wide cells; their empty parts let this backdrop show.
  RoundedRect(cr, 14, 62, 212, 212, 6);
  SetColour(cr, ink::kWoodDark);
  cairo_fill(cr);
  RoundedRect(cr, 16, 64, 208, 208, 5);
  SetColour(cr, ink::kWood);
  cairo_fill(cr);
  VerticalGradient(cr, 20, 68, 200, 200, Rgb8(110, 160, 150), Rgb8(50, 96, 90));
  Net(cr, 20, 68, 200, 200);
  // The keep net itself hanging in the water, its hoops sagging: with no
  // catch drawn over it, it plainly holds nothing yet.
  for (int hoop = 0; hoop < 5; ++hoop) {
    const double y = 88 + hoop * 34, rx = 86 - hoop * 5;
    Ellipse(cr, 120, y, rx, 9);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Colour{0.92, 0.9, 0.8, 0.55});
    cairo_stroke(cr);
  }
  FillRect(cr, 119, 68, 2, 200, Colour{0.1, 0.2, 0.2, 0.25});  // where the two cells meet
  // The game writes each length under its fish; the unit goes once, below.
  Text(cr, "lengths in cm", 120, 282, {8, true}, ink::kCream, Align::kCentre);
  Button(cr, 46, 284, 41, 27, false, ink::kPanelLight);
  Text(cr, "Prev", 66, 302, {10, true}, ink::kCream, Align::kCentre);
  Button(cr, 99, 284, 35, 27, false, Rgb8(170, 84, 64));
  Text(cr, "Close", 116, 302, {9, true}, ink::kCream, Align::kCentre);
  Button(cr, 149, 284, 40, 27, false, ink::kPanelLight);
  Text(cr, "Next", 169, 302, {10, true}, ink::kCream, Align::kCentre);
  pack.Image("shownet.shk", ToOpaque16(canvas));
}
}  // namespace

void DrawKeepNetAndResults(Pack& pack) {
  KeepNetScreen(pack);
  ResultScreen(pack, "success.shk", true);
  ResultScreen(pack, "fail.shk", false);
}

}  // namespace assetgen
