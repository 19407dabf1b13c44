/*
 * Picks a whole-number scale that fits the usable area, then derives device pixels and a window
 * size from the density.
 */
#include "platform/window_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"

namespace platform {
namespace {

constexpr int kLargestDefaultScale = 4;
constexpr int kLargestScale = 8;
// Densities come as quotients of pixel counts; a hair of slack keeps 1.5 x 2 at 3.
constexpr double kSlack = 1e-6;

}  // namespace

WindowScale ChooseWindowScale(int requested, int usableWidth, int usableHeight, double density) {
  // Written as a negation so that NaN falls back to 1 too.
  if (!(density > 0)) density = 1;
  int fitting = 1;
  while (fitting < kLargestScale && display::kWidth * (fitting + 1) <= usableWidth &&
         display::kHeight * (fitting + 1) <= usableHeight)
    ++fitting;

  WindowScale result;
  result.scale = requested > 0 ? std::min(requested, fitting) : std::min(fitting, kLargestDefaultScale);
  result.reduced = requested > result.scale;
  // Scale 3 at density 1.5 gives 4.5, cut to 4 pixels; the window then measures 4 / 1.5 times the
  // display, rounded up.
  result.pixelScale = std::max(1, static_cast<int>(std::floor(result.scale * density + kSlack)));
  result.width = static_cast<int>(std::ceil(display::kWidth * result.pixelScale / density - kSlack));
  result.height = static_cast<int>(std::ceil(display::kHeight * result.pixelScale / density - kSlack));
  return result;
}

}  // namespace platform
