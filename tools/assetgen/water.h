// The animated water of the fishing scenes: shimmering ripples, the mirrored
// shore and sparkles. Every moving term turns a whole number of times per
// eight frames, so frame 7 leads seamlessly into frame 0.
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
  int glitterColumn;  // centre of the sun's glitter path, which also carries the scene at night
};

// Paints rows horizon..bottom of `frame`, mirroring what `land` shows above the horizon.
void PaintWater(Canvas& frame, const Canvas& land, const WaterStyle& style, int frameIndex);

}  // namespace assetgen
