// The close-up inset of the float (54 x 60 at screen (10, 35)), the float's
// body as seen there, and the glow stick for night fishing.
#include <cmath>
#include <string>

#include "draw.h"
#include "families.h"
#include "water.h"

namespace assetgen {

namespace {
constexpr int kInsetWidth = 54, kInsetHeight = 60;
constexpr int kWaterline = 35;    // screen row 70
constexpr int kFloatColumn = 23;  // screen x 33, where the float's picture is drawn
constexpr int kFloatWidth = 8;
// The float's picture is opaque, so its background must be the inset's air exactly: a colour
// that 16 bits hold exactly, so that dithering leaves it alone in both pictures.
constexpr Colour kInsetAir = Rgb8(184, 212, 232);
}  // namespace

void DrawCloseUp(Pack& pack) {
  for (int frame = 0; frame < kWaterFrames; ++frame) {
    Canvas inset(kInsetWidth, kInsetHeight);
    cairo_t* cr = inset.cr();
    const double t = 2 * kPi * frame / kWaterFrames;
    FillRect(cr, 0, 0, kInsetWidth, kWaterline, kInsetAir);
    VerticalGradient(cr, 0, kWaterline, kInsetWidth, kInsetHeight - kWaterline, Rgb8(84, 146, 150),
                     Rgb8(30, 74, 84));
    for (int ray = 0; ray < 4; ++ray) {  // sunlight slanting in from the left
      const double x = 4 + ray * 14 + 3 * std::sin(t + ray);
      cairo_move_to(cr, x, kWaterline);
      cairo_line_to(cr, x + 5, kWaterline);
      cairo_line_to(cr, x + 14, kInsetHeight);
      cairo_line_to(cr, x + 8, kInsetHeight);
      cairo_close_path(cr);
      SetColour(cr, Colour{0.7, 0.9, 0.85, 0.16});
      cairo_fill(cr);
    }
    for (int weed = 0; weed < 5; ++weed) {  // weed swaying on the bottom
      const double x = 5 + weed * 11, sway = 2.5 * std::sin(t + weed * 1.3);
      cairo_move_to(cr, x, kInsetHeight - 2);
      cairo_curve_to(cr, x + sway, kInsetHeight - 8, x - sway, kInsetHeight - 12, x + sway, kInsetHeight - 16 - weed % 3 * 3);
      cairo_set_line_width(cr, 1.6);
      SetColour(cr, Rgb8(70, 130, 70));
      cairo_stroke(cr);
    }
    // The line below the float and the baited hook.
    const double lineX = kFloatColumn + kFloatWidth / 2.0;
    cairo_move_to(cr, lineX, kWaterline + 1);
    cairo_line_to(cr, lineX + std::sin(t) * 0.6, kInsetHeight - 14);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Rgb8(220, 230, 232));
    cairo_stroke(cr);
    cairo_arc(cr, lineX + 1.5, kInsetHeight - 12, 2.2, 0, kPi);
    SetColour(cr, Rgb8(180, 184, 190));
    cairo_stroke(cr);
    cairo_arc(cr, lineX + 1.5, kInsetHeight - 11, 2, 0, 2 * kPi);
    SetColour(cr, Rgb8(230, 200, 150));
    cairo_fill(cr);
    // The surface: a bright rippling line, the same under the float in every frame.
    for (int x = 0; x < kInsetWidth; ++x) {
      const double y = kWaterline - 1 + std::sin(x * 0.45 - 2 * t) * 0.8;
      FillRect(cr, x, std::round(y), 1, 2, Rgb8(236, 246, 250));
    }
    FillRect(cr, kFloatColumn - 2, kWaterline - 1, kFloatWidth + 4, 2, Rgb8(236, 246, 250));
    // The border, because the inset is drawn as a plain rectangle over the scene.
    cairo_rectangle(cr, 0.5, 0.5, kInsetWidth - 1, kInsetHeight - 1);
    cairo_set_line_width(cr, 1);
    SetColour(cr, ink::kOutline);
    cairo_stroke(cr);
    cairo_rectangle(cr, 1.5, 1.5, kInsetWidth - 3, kInsetHeight - 3);
    SetColour(cr, ink::kCream);
    cairo_stroke(cr);
    pack.Image("swbg0" + std::to_string(frame) + ".shk", ToOpaque16(inset));
  }

  // The float from its tip downwards; only the rows above the water show, 14 at rest.
  Canvas floatBody(kFloatWidth, 40);
  cairo_t* cr = floatBody.cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  FillRect(cr, 0, 0, kFloatWidth, 40, kInsetAir);
  // The antenna seen at rest, in fluorescent red with a white ring: colours
  // near full scale, so that the night's subtraction leaves a visible tip.
  FillRect(cr, 3, 0, 2, 3, Rgb8(255, 248, 190));   // bright cap
  FillRect(cr, 3, 3, 2, 11, Rgb8(255, 70, 40));
  FillRect(cr, 3, 3, 1, 11, Rgb8(255, 150, 120));
  FillRect(cr, 3, 8, 2, 2, Rgb8(252, 252, 248));
  FillRect(cr, 2, 14, 4, 3, Rgb8(250, 250, 246));   // white collar: shows when the float lifts
  FillRect(cr, 1, 17, 6, 23, Rgb8(232, 150, 40));   // the body
  FillRect(cr, 1, 17, 2, 23, Rgb8(250, 196, 96));
  FillRect(cr, 6, 17, 1, 23, Rgb8(170, 96, 30));
  FillRect(cr, 1, 26, 6, 3, ink::kOutline);         // a dark band that marks a lifting bite
  pack.Image("jji.shk", ToOpaque16(floatBody));

  // Glow stick, drawn after the night shading: saturated and bright.
  Canvas stick(kFloatWidth, 5);
  cr = stick.cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  FillRect(cr, 0, 0, kFloatWidth, 5, Rgb8(40, 140, 40));
  FillRect(cr, 1, 0, 6, 5, Rgb8(90, 230, 70));
  FillRect(cr, 2, 0, 4, 5, ink::kGlow);
  FillRect(cr, 3, 0, 2, 5, Rgb8(220, 255, 200));
  pack.Image("cammy.shk", ToOpaque16(stick));
}

}  // namespace assetgen
