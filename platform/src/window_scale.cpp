/*
 * Works out how large the window should be and how the fixed-size display picture sits inside it.
 * ChooseWindowScale sizes the window, FitPicture centres the picture in a given area, and
 * DisplayPointAt uses such a box to turn a position back into a display pixel.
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
  // Written as a negation so that NaN also falls back to 1.
  if (!(density > 0)) density = 1;
  // Scale 1 is the floor even when the display does not fit the usable area.
  int fitting = 1;
  while (fitting < kLargestScale && display::kWidth * (fitting + 1) <= usableWidth &&
         display::kHeight * (fitting + 1) <= usableHeight)
    ++fitting;

  WindowScale result;
  result.scale = requested > 0 ? std::min(requested, fitting) : std::min(fitting, kLargestDefaultScale);
  result.reduced = requested > result.scale;
  // Scale 3 at density 1.5 is 4.5, so each display pixel covers 4 whole pixels.
  result.pixelScale = std::max(1, static_cast<int>(std::floor(result.scale * density + kSlack)));
  result.width = static_cast<int>(std::ceil(display::kWidth * result.pixelScale / density - kSlack));
  result.height = static_cast<int>(std::ceil(display::kHeight * result.pixelScale / density - kSlack));
  return result;
}

PictureBox FitPicture(int width, int height, bool sharp) {
  PictureBox box;
  if (sharp) {
    box.width = std::max(1, std::min(width, height * display::kWidth / display::kHeight));
    box.height = box.width * display::kHeight / display::kWidth;
  } else {
    box.wholeScale = std::max(1, std::min(width / display::kWidth, height / display::kHeight));
    box.width = display::kWidth * box.wholeScale;
    box.height = display::kHeight * box.wholeScale;
  }
  // Negative when the box is larger than the area, which crops both sides alike.
  box.x = (width - box.width) / 2;
  box.y = (height - box.height) / 2;
  return box;
}

Point DisplayPointAt(const PictureBox& box, int x, int y) {
  if (box.width <= 0 || box.height <= 0) return {};
  auto along = [](int at, int start, int length, int pixels) {
    // One step left of a box twice the display's width gives -1; plain division would give 0.
    const int64_t offset = static_cast<int64_t>(at) - start;
    const int64_t scaled = offset * pixels;
    // Floor, also left of the box.
    return static_cast<int32_t>(scaled >= 0 ? scaled / length : -((-scaled + length - 1) / length));
  };
  return {along(x, box.x, box.width, display::kWidth), along(y, box.y, box.height, display::kHeight)};
}

}  // namespace platform
