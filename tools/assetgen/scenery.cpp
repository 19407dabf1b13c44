#include "scenery.h"

#include <cmath>

namespace assetgen {

namespace {
constexpr Colour kHorizonGlow = Rgb8(250, 238, 220);
constexpr Colour kMoonFace = Rgb8(252, 252, 240);
constexpr Colour kGlass = Rgb8(250, 253, 255);  // pale by day; with the moon, the brightest thing left at night
constexpr Colour kFitting = Rgb8(72, 76, 82);
constexpr Colour kTreeRim = Rgb8(236, 242, 214);
}  // namespace

void Sky(cairo_t* cr, int horizon, const Moon& moon, int seed) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, horizon);
  cairo_pattern_add_color_stop_rgb(sky, 0, ink::kSkyHigh.r, ink::kSkyHigh.g, ink::kSkyHigh.b);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, ink::kSkyLow.r, ink::kSkyLow.g, ink::kSkyLow.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, kHorizonGlow.r, kHorizonGlow.g, kHorizonGlow.b);
  cairo_rectangle(cr, 0, 0, kSceneWidth, horizon);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);

  // A waxing gibbous moon, pale in the day sky: its dark side only a little
  // deeper than the sky, so that the night leaves the lit side and its seas.
  const double r = moon.radius;
  cairo_arc(cr, moon.x, moon.y, r, 0, 2 * kPi);
  SetColour(cr, kMoonFace);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_arc(cr, moon.x, moon.y, r, 0, 2 * kPi);
  cairo_clip(cr);
  cairo_arc(cr, moon.x - r * 1.45, moon.y - r * 0.2, r * 1.05, 0, 2 * kPi);
  SetColour(cr, Mix(ink::kSkyHigh, kMoonFace, 0.35));
  cairo_fill(cr);
  const double seas[][3] = {{0.15, -0.3, 0.28}, {0.35, 0.15, 0.22}, {-0.05, 0.35, 0.18}, {0.55, -0.25, 0.12}};
  for (const auto& sea : seas) {
    Ellipse(cr, moon.x + r * sea[0], moon.y + r * sea[1], r * sea[2] * 1.2, r * sea[2]);
    SetColour(cr, Rgb8(222, 224, 216));
    cairo_fill(cr);
  }
  cairo_restore(cr);

  for (int i = 0; i < 5; ++i) {
    const double cx = 40 + 100 * i + 40 * Hash01(i, 1, seed), cy = 40 + 24 * Hash01(i, 2, seed);
    if (std::fabs(cx - moon.x) < 60) continue;  // the moon stands in a clear patch
    const double w = 26 + 22 * Hash01(i, 3, seed);
    for (int puff = 0; puff < 5; ++puff) {
      const double px = cx + (puff - 2) * w * 0.4, py = cy - std::sin(puff * kPi / 4) * 6;
      Ellipse(cr, px + 1, py + 3, w * 0.38, w * 0.22);
      SetColour(cr, Rgb8(206, 220, 232));
      cairo_fill(cr);
      Ellipse(cr, px, py, w * 0.36, w * 0.2);
      SetColour(cr, ink::kCloud);
      cairo_fill(cr);
    }
  }
}

// Two sine waves of different length form the skyline, so it does not repeat with each wavelength.
// Heights stay between 1.3 amplitudes above the baseline and 0.1 below: baseline 100 and amplitude
// 20 give rows 74 to 102. The gradient starts at that same 1.3, and the fill goes on 40 rows below
// the baseline for nearer ground to cover.
void Ridge(cairo_t* cr, int baseline, double amplitude, double wavelength, double phase, Colour top, Colour bottom) {
  cairo_move_to(cr, 0, baseline + 40);
  for (int x = 0; x <= kSceneWidth; x += 4) {
    const double y = baseline - amplitude * (0.6 + 0.4 * std::sin(x * 2 * kPi / wavelength + phase)) -
                     amplitude * 0.3 * std::sin(x * 2 * kPi / (wavelength * 0.43) + phase * 2);
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, kSceneWidth, baseline + 40);
  cairo_close_path(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, baseline - amplitude * 1.3, 0, baseline);
  cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void Tree(cairo_t* cr, double x, double base, double size, bool conifer) {
  if (conifer) {
    for (int tier = 0; tier < 3; ++tier) {
      const double w = size * (0.55 - tier * 0.13), top = base - size * (0.45 + tier * 0.28);
      cairo_move_to(cr, x, top);
      cairo_line_to(cr, x + w, top + size * 0.42);
      cairo_line_to(cr, x - w, top + size * 0.42);
      cairo_close_path(cr);
      SetColour(cr, tier == 2 ? Mix(ink::kFoliage, ink::kGrassLight, 0.2) : ink::kFoliageDark);
      cairo_fill(cr);
    }
    // Light on the left slope of the top tier, which the night leaves as the tree line's edge.
    const double top = base - size * 1.01;
    cairo_move_to(cr, x - 0.5, top + 1);
    cairo_line_to(cr, x - size * 0.2, top + size * 0.3);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, kTreeRim);
    cairo_stroke(cr);
    return;
  }
  FillRect(cr, x - 1.5, base - size * 0.35, 3, size * 0.35, ink::kWoodDark);
  Ellipse(cr, x, base - size * 0.6, size * 0.38, size * 0.34);
  SetColour(cr, ink::kFoliageDark);
  cairo_fill(cr);
  Ellipse(cr, x - size * 0.08, base - size * 0.66, size * 0.26, size * 0.24);
  SetColour(cr, ink::kFoliage);
  cairo_fill(cr);
  Ellipse(cr, x - size * 0.14, base - size * 0.72, size * 0.12, size * 0.1);
  SetColour(cr, Mix(ink::kFoliage, ink::kGrassLight, 0.6));
  cairo_fill(cr);
  cairo_save(cr);  // the crown's lit rim, upper left
  cairo_translate(cr, x, base - size * 0.6);
  cairo_scale(cr, size * 0.38, size * 0.34);
  cairo_arc(cr, 0, 0, 0.93, 1.05 * kPi, 1.45 * kPi);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, kTreeRim);
  cairo_stroke(cr);
}

void ReedClump(cairo_t* cr, double x, double base, double height, int seed) {
  // The round cap remains set in the caller's context after this function returns.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 9; ++i) {
    const double sx = x + (Hash01(i, 1, seed) - 0.5) * 22, h = height * (0.6 + 0.4 * Hash01(i, 2, seed));
    const double lean = (Hash01(i, 3, seed) - 0.5) * 14;
    cairo_move_to(cr, sx, base);
    cairo_curve_to(cr, sx, base - h * 0.5, sx + lean * 0.5, base - h * 0.8, sx + lean, base - h);
    cairo_set_line_width(cr, 2);
    SetColour(cr, i % 3 == 0 ? ink::kReed : Mix(ink::kGrassDark, ink::kReed, 0.4));
    cairo_stroke(cr);
    // Blades 1, 4 and 7 carry a head, set near the tip and shifted with the lean.
    if (i % 3 == 1) {  // a bulrush head
      Ellipse(cr, sx + lean * 0.75, base - h * 0.85, 2, 6);
      SetColour(cr, Rgb8(112, 70, 40));
      cairo_fill(cr);
    }
  }
}

// The curve only approaches its control points, so the rock rises to about 0.79 of h. Dark body,
// lighter face and highlight are laid on in that order, with y as the row it stands on.
void Rock(cairo_t* cr, double x, double y, double w, double h) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 2, y - h, x + w / 3, y - h * 1.1, x + w / 2, y);
  cairo_close_path(cr);
  SetColour(cr, ink::kRockDark);
  cairo_fill(cr);
  cairo_move_to(cr, x - w / 2 + 2, y - 1);
  cairo_curve_to(cr, x - w / 2 + 2, y - h + 2, x, y - h, x + w / 6, y - 2);
  cairo_close_path(cr);
  SetColour(cr, ink::kRock);
  cairo_fill(cr);
  Ellipse(cr, x - w / 5, y - h * 0.7, w / 7, h / 8);
  SetColour(cr, Rgb8(214, 212, 204));
  cairo_fill(cr);
}

void Light(cairo_t* cr, double x, double y, double w, double h) {
  // An unlit fitting by day: pale glass in a dark frame, panes crossed when
  // big enough to be a window. The glass is what the night leaves brightest.
  FillRect(cr, x - 1, y - 1, w + 2, h + 2, kFitting);
  FillRect(cr, x, y, w, h, kGlass);
  if (w >= 5 && h >= 5) {
    FillRect(cr, x + std::floor(w / 2), y, 1, h, kFitting);
    FillRect(cr, x, y + std::floor(h / 2), w, 1, kFitting);
  }
  FillRect(cr, x, y, 1, 1, ink::kWhite);
}

void BankCorners(cairo_t* cr, Colour lit, Colour shade, int bankTop, int seed) {
  // The bank curves round the water at both sides, beyond where the float can
  // rest; pale stones lit from the upper left.
  for (int side = 0; side < 2; ++side) {
    const double edge = side == 0 ? 0 : kSceneWidth, inner = side == 0 ? 46 : kSceneWidth - 46;
    cairo_move_to(cr, edge, 196);
    cairo_curve_to(cr, edge + (inner - edge) * 0.5, 214, inner, 250, inner, bankTop + 4);
    cairo_line_to(cr, edge, bankTop + 4);
    cairo_close_path(cr);
    SetColour(cr, shade);
    cairo_fill(cr);
    for (int i = 0; i < 70; ++i) {
      const double t = Hash01(i, side, seed), y = 200 + (bankTop - 196) * Hash01(i, 5, seed);
      const double reach = (y - 196) / (bankTop - 196);  // how far in from the edge the bank reaches here
      const double x = edge + (inner - edge) * t * std::sqrt(reach) * 0.95, r = 2 + 3 * Hash01(i, 6, seed);
      Ellipse(cr, x, y, r * 1.4, r);
      SetColour(cr, lit);
      cairo_fill(cr);
    }
  }
}

}  // namespace assetgen
