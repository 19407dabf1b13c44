// Where the game draws the rod over an angler sprite, row by row, so that the
// sprites can put the hands on it. The rod's body follows
//   column(i) = base.x - trunc(sqrt(L) * curve) + trunc(sqrt(i) * curve - (L - i) * bend / L)
// for i = 0 (top) .. L - 1 (butt), on row base.y - L + i, with L = length - |bend| / 5,
// and thickens from 1 pixel at the tip to 5 at the butt. The pack tests hold
// the sprites against the game's own drawing.
#pragma once

#include <vector>

namespace assetgen {

struct RodPose {
  int baseX, baseY;  // the butt, in sprite coordinates
  int bend;
  double curve;
  int length;
};

struct RodRow {
  int left, right, y;  // inclusive columns
  double Middle() const { return (left + right) / 2.0; }
};

// From the butt upwards; one entry per row.
std::vector<RodRow> RodRows(const RodPose& pose);

}  // namespace assetgen
