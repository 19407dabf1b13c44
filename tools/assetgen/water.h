// The animated water of the fishing scenes: shimmering ripples, the mirrored
// shore and sparkles. Every moving term turns a whole number of times per
// eight frames, so frame 7 leads seamlessly into frame 0. Where casts land the
// water lies calm and without sparkles, so the float's mark and its bite read
// at once.
#pragma once

#include "canvas.h"
#include "draw.h"

namespace assetgen {

constexpr int kWaterFrames = 8;

struct WaterStyle {
  int horizon;      // first water row
  Colour far, near;
  double reflection;  // how much of the shore the calm far water mirrors
  int flowTurns;      // ripples drift this many wavelengths per loop (a river flows)
  int seed;
  int glitterColumn;  // centre of the moon's glitter path, which also carries the scene at night
};

// Scene columns and rows where casts land, inclusive.
constexpr int kCalmLeft = 180, kCalmRight = 299, kCalmTop = 150, kCalmBottom = 246;
// 1 over the landing area, fading to 0 round it; 0 wherever sparkles may be.
double Calmness(int x, int y);

// Where the float's mark can rest, and the pixels round it: columns 49..431,
// rows 147..305. The game draws the mark as a pale yellow dash, so there the
// picture is held at or below this luminance (3:1 against the mark, with room
// for the JPEG), fading back to full brightness over a few pixels above and to
// the sides; below it lies the bank.
constexpr int kRestLeft = 49, kRestRight = 431, kRestTop = 147, kRestBottom = 305;
constexpr double kRestLuminance = 0.17;
// Darkens what is brighter than that, keeping the blue that lets the water
// survive the night's shading; run after everything is drawn over the water.
void QuietRestingWater(Canvas& frame);

// Paints rows horizon..bottom of `frame`, mirroring what `land` shows above the horizon.
void PaintWater(Canvas& frame, const Canvas& land, const WaterStyle& style, int frameIndex);

}  // namespace assetgen
