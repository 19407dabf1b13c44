// The spare rod lying on the bank by the angler, and the loading screen that
// stays up while an outing's pictures load.
#include <cmath>

#include "draw.h"
#include "families.h"
#include "palettes.h"

namespace assetgen {

namespace {
void SpareRod(Pack& pack) {
  Canvas canvas(90, 24);
  cairo_t* cr = canvas.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Grass tufts it lies in, then the rod from its butt (lower left) to the tip.
  for (int x = 2; x < 88; x += 5) {
    cairo_move_to(cr, x, 24);
    cairo_line_to(cr, x + 2, 17 + 3 * Hash01(x, 0, 40));
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, x % 2 ? ink::kGrass : ink::kGrassLight);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 4, 21);
  cairo_line_to(cr, 88, 4);
  cairo_set_line_width(cr, 2);
  SetColour(cr, ink::kOutline);
  cairo_stroke(cr);
  cairo_move_to(cr, 4, 21);
  cairo_line_to(cr, 30, 15.7);
  cairo_set_line_width(cr, 4);
  SetColour(cr, Rgb8(120, 70, 40));  // cork handle
  cairo_stroke(cr);
  cairo_arc(cr, 22, 20, 4, 0, 2 * kPi);  // reel
  SetColour(cr, Rgb8(170, 172, 180));
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kOutline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {46.0, 64.0, 80.0}) {  // line guides
    cairo_arc(cr, x, 21 - (x - 4) * 17 / 84 + 1.5, 1.2, 0, 2 * kPi);
    SetColour(cr, Rgb8(200, 202, 210));
    cairo_fill(cr);
  }
  pack.Image("naksidae.shk", ToKeyed16(canvas, kKeyBlue));
}

void LoadingScreen(Pack& pack) {
  Canvas canvas(240, 320);
  cairo_t* cr = canvas.cr();
  VerticalGradient(cr, 0, 0, 240, 190, ink::kSkyHigh, ink::kSkyLow);
  VerticalGradient(cr, 0, 190, 240, 130, ink::kWaterFar, ink::kWaterNear);
  for (int ring = 3; ring >= 1; --ring) {  // rings spreading from the float
    Ellipse(cr, 120, 200, ring * 26, ring * 7);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Colour{1, 1, 1, 0.5 - ring * 0.1});
    cairo_stroke(cr);
  }
  FillRect(cr, 117, 150, 6, 10, Rgb8(255, 236, 120));
  FillRect(cr, 117, 160, 6, 24, ink::kFloatRed);
  Ellipse(cr, 120, 196, 9, 14);
  SetColour(cr, Rgb8(232, 150, 40));
  cairo_fill(cr);
  FillRect(cr, 100, 199, 40, 12, Mix(ink::kWaterFar, ink::kWaterNear, 0.1));  // the water covers its lower half
  OutlinedText(cr, "Tidewick", 120, 80, {30, true}, ink::kCream, ink::kPanelDark, 2.5, Align::kCentre);
  OutlinedText(cr, "Loading\u2026", 120, 270, {16, true}, ink::kCream, ink::kPanelDark, 2, Align::kCentre);
  pack.Image("loading.shk", ToOpaque16(canvas));
}
}  // namespace

void DrawBankAndLoading(Pack& pack) {
  SpareRod(pack);
  LoadingScreen(pack);
}

}  // namespace assetgen
