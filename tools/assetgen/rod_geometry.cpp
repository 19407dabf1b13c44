/*
 * Traces a rod pose as one horizontal pixel span per row, shifting a square-root curve sideways by
 * a bend that grows towards the tip.
 */
#include "rod_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace assetgen {

std::vector<RodRow> RodRows(const RodPose& pose) {
  const int L = pose.length - std::abs(pose.bend) / 5;
  std::vector<RodRow> rows;
  // A bend of five times the length or more leaves no rows.
  if (L <= 0) return rows;
  const int x0 = pose.baseX - static_cast<int>(std::sqrt(static_cast<double>(L)) * pose.curve);
  for (int i = L - 1; i >= 0; --i) {
    const double o = static_cast<double>(static_cast<float>(L - i) * static_cast<float>(pose.bend) / static_cast<float>(L));
    const int u = static_cast<int>(std::sqrt(static_cast<double>(i)) * pose.curve - o);
    const int w = static_cast<int>(std::sqrt(static_cast<double>(i + 1)) * pose.curve - o);
    const int thickness = static_cast<int>(static_cast<double>(i) / L * 5.0);
    // The run also covers the sideways step to the row below, so steep bends stay unbroken: u 10,
    // w 13, thickness 2 gives offsets 10 to 15.
    const int left = std::min(u, w), run = std::abs(w - u) + thickness;
    rows.push_back({x0 + left, x0 + left + run, pose.baseY - L + i});
  }
  return rows;
}

}  // namespace assetgen
