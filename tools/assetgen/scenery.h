// The parts the four fishing spots are built from: sky with its moon, hills,
// trees, reeds, rocks and lights. Everything meant to survive the night's
// subtraction (moon, lamps, lit windows, the pale lower sky) is drawn with
// channels near full scale.
#pragma once

#include <cairo.h>

#include "draw.h"

namespace assetgen {

constexpr int kSceneWidth = 480, kSceneHeight = 320;

struct Moon {
  double x, y, radius;
};

// Blue overhead, warm and pale towards the horizon, a few clouds and the moon.
void Sky(cairo_t* cr, int horizon, const Moon& moon, int seed);
void Ridge(cairo_t* cr, int baseline, double amplitude, double wavelength, double phase, Colour top, Colour bottom);
void Tree(cairo_t* cr, double x, double base, double size, bool conifer);
void ReedClump(cairo_t* cr, double x, double base, double height, int seed);
void Rock(cairo_t* cr, double x, double y, double w, double h);
// A lamp or a window: unlit glass by day, a few of the brightest pixels of a night.
void Light(cairo_t* cr, double x, double y, double w, double h);
// The bank's pale stones wrapping round both sides of the water, from row 196
// down to the bank along the bottom.
void BankCorners(cairo_t* cr, Colour lit, Colour shade, int bankTop, int seed);

}  // namespace assetgen
