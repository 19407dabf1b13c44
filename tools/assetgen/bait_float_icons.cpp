// Bait and float icons of the in-game menu: the large ones of the choice
// panels and the small ones shown beside the Bait and Float items.
// Bait 0 is a free dough ball, 1 a worm, 2 sweetcorn and 3 a spinner.
#include <cmath>
#include <string>

#include "draw.h"
#include "families.h"
#include "palettes.h"

namespace assetgen {

namespace {
// Fills the current path and then outlines it. The fill must preserve the path for the stroke,
// which then clears it so that the next shape starts afresh.
void Outlined(cairo_t* cr, Colour fill, double width = 1.2) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, ink::kOutline);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Draws one bait around (cx, cy), with its shape in units of s: the dough ball's radius of 7
// becomes 7.35 at 1.05. The outlines drawn by Outlined keep their width of 1.2 at either size.
void DrawBait(cairo_t* cr, int kind, double cx, double cy, double s) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (kind) {
    case 0:
      cairo_arc(cr, cx, cy, 7 * s, 0, 2 * kPi);
      Outlined(cr, Rgb8(240, 230, 200));
      cairo_arc(cr, cx - 2.5 * s, cy - 2.5 * s, 2.2 * s, 0, 2 * kPi);
      SetColour(cr, Rgb8(255, 252, 240));
      cairo_fill(cr);
      break;
    case 1:
      // Strokes the same curve twice, the wide dark one first, which leaves a rim of (5.5 - 3.5) /
      // 2 = 1 unit on each side. The path is built again each time because cairo_stroke clears it.
      for (auto [width, colour] : {std::pair{5.5 * s, ink::kOutline}, std::pair{3.5 * s, Rgb8(214, 104, 110)}}) {
        cairo_move_to(cr, cx - 11 * s, cy + 3 * s);
        cairo_curve_to(cr, cx - 6 * s, cy - 8 * s, cx - 1 * s, cy + 8 * s, cx + 3 * s, cy - 1 * s);
        cairo_curve_to(cr, cx + 6 * s, cy - 7 * s, cx + 10 * s, cy - 4 * s, cx + 11 * s, cy + 2 * s);
        cairo_set_line_width(cr, width);
        SetColour(cr, colour);
        cairo_stroke(cr);
      }
      cairo_arc(cr, cx + 1 * s, cy + 1.5 * s, 1.8 * s, 0, 2 * kPi);  // its saddle
      SetColour(cr, Rgb8(240, 150, 150));
      cairo_fill(cr);
      break;
    case 2:
      for (int k = 0; k < 3; ++k) {
        // The kernels stand at -7, 0 and 7 units, the middle one 4 units higher.
        const double x = cx + (k - 1) * 7 * s, y = cy + (k == 1 ? -2 : 2) * s;
        cairo_move_to(cr, x, y - 6 * s);
        cairo_curve_to(cr, x + 5 * s, y - 5 * s, x + 4 * s, y + 5 * s, x, y + 5 * s);
        cairo_curve_to(cr, x - 4 * s, y + 5 * s, x - 5 * s, y - 5 * s, x, y - 6 * s);
        Outlined(cr, Rgb8(250, 206, 50));
        Ellipse(cr, x - 1 * s, y - 2 * s, 1.2 * s, 2 * s);
        SetColour(cr, Rgb8(255, 244, 170));
        cairo_fill(cr);
      }
      break;
    default:
      Ellipse(cr, cx - 3 * s, cy, 7 * s, 4.5 * s);  // blade
      Outlined(cr, Rgb8(200, 206, 214));
      Ellipse(cr, cx - 4.5 * s, cy - 1.5 * s, 3 * s, 1.5 * s);
      SetColour(cr, Rgb8(250, 252, 255));
      cairo_fill(cr);
      cairo_move_to(cr, cx + 4 * s, cy);
      cairo_line_to(cr, cx + 9 * s, cy);
      // The arc begins at its top, which is exactly where the shank's line ends, so the hook
      // carries on without a gap.
      cairo_arc(cr, cx + 9 * s, cy + 3 * s, 3 * s, -kPi / 2, kPi * 0.6);
      cairo_set_line_width(cr, 1.5 * s);
      SetColour(cr, ink::kOutline);
      cairo_stroke(cr);
      cairo_arc(cr, cx + 4 * s, cy, 1.6 * s, 0, 2 * kPi);
      SetColour(cr, ink::kFloatRed);
      cairo_fill(cr);
      break;
  }
}

// A slim waggler float, tip up; with a glow stick on the tip for night fishing.
void DrawFloat(cairo_t* cr, double w, double h, bool glowStick) {
  // Without antialiasing a pixel is either painted or left alone, so no half-transparent edges
  // reach the keyed image.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const double cx = std::floor(w / 2);
  // The glow stick takes the top 16% and pushes the rest down: 6.72 pixels of 42, or 4.48 of 28.
  const double stick = glowStick ? h * 0.16 : 0;
  if (glowStick) {
    FillRect(cr, cx - 2, 0, 4, stick + 1, ink::kOutline);
    FillRect(cr, cx - 1, 1, 2, stick - 1, ink::kGlow);
  }
  FillRect(cr, cx - 2, stick, 4, h * 0.4, ink::kOutline);
  FillRect(cr, cx - 1, stick + 1, 2, h * 0.4 - 2, ink::kFloatRed);
  FillRect(cr, cx - 1, stick + h * 0.22, 2, 2, ink::kWhite);
  // The body starts one pixel inside the stem, to leave no gap, and ends 2 above the bottom. At
  // height 42 without a glow stick it starts at 15.8 and is 24.2 high.
  const double bodyTop = stick + h * 0.4 - 1, bodyHeight = h - bodyTop - 2;
  Ellipse(cr, cx, bodyTop + bodyHeight / 2, w / 2 - 0.5, bodyHeight / 2);
  SetColour(cr, ink::kOutline);
  cairo_fill(cr);
  // Both radii are one pixel smaller, so the dark ellipse beneath shows as an outline.
  Ellipse(cr, cx, bodyTop + bodyHeight / 2, w / 2 - 1.5, bodyHeight / 2 - 1);
  SetColour(cr, Rgb8(232, 150, 40));
  cairo_fill(cr);
  FillRect(cr, cx - 1, h - 3, 2, 3, ink::kOutline);  // the eye at the bottom
}
}  // namespace

// In the file names the kind comes first, then 0 for the large icon or 1 for the small one:
// "bait21.shk" is the small sweetcorn. Only float 1 carries the glow stick.
void DrawBaitAndFloatIcons(Pack& pack) {
  for (int kind = 0; kind < 4; ++kind) {
    Canvas large(32, 26);
    DrawBait(large.cr(), kind, 14, 13, 1.05);  // clear of the price tag to its right
    pack.Image("bait" + std::to_string(kind) + "0.shk", ToKeyed16(large, kKeyBlue));
    Canvas small(24, 24);
    DrawBait(small.cr(), kind, 12, 12, 0.9);
    pack.Image("bait" + std::to_string(kind) + "1.shk", ToKeyed16(small, kKeyBlue));
  }
  for (int kind = 0; kind < 2; ++kind) {
    Canvas large(10, 42);
    DrawFloat(large.cr(), 10, 42, kind == 1);
    pack.Image("float" + std::to_string(kind) + "0.shk", ToKeyed16(large, kKeyBlue));
    Canvas small(12, 28);
    DrawFloat(small.cr(), 12, 28, kind == 1);
    pack.Image("float" + std::to_string(kind) + "1.shk", ToKeyed16(small, kKeyBlue));
  }
}

}  // namespace assetgen
