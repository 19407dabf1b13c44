/*
 * Copies RGB565 bitmaps into one display-sized surface as 32-bit colours and reads single pixels
 * back; all DeviceContexts share that surface, so what one writes another can read.
 */
#include "platform/device_context.h"

#include <array>
#include <cstring>

#include "platform/display.h"
#include "platform/window.h"

namespace platform {
namespace {

// One surface stands for every window: they all cover the same display.
std::array<uint32_t, display::kWidth * display::kHeight>& Surface() {
  static std::array<uint32_t, display::kWidth * display::kHeight> surface{};
  return surface;
}

// Repeats each channel's top bits in its low ones so that full stays full: red 31 becomes 248 | 7
// = 255. Red lands in the low byte, so 0xF800 gives 0x0000FF.
uint32_t ToColorRef(uint16_t p) {
  const uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
  return ((r << 3) | (r >> 2)) | (((g << 2) | (g >> 4)) << 8) | (((b << 3) | (b >> 2)) << 16);
}

}  // namespace

// A window that is null or fails IsWindow is stored as null, which makes copying do nothing and
// GetPixel return 0.
DeviceContext::DeviceContext(Window* window) : window_(window && window->IsWindow() ? window : nullptr) {}

DeviceContext::~DeviceContext() = default;

void DeviceContext::CopyRgb565BottomUp(const uint8_t* pixels, int width, int height, int rowBytes) {
  if (!window_ || !pixels || width <= 0 || height <= 0 || rowBytes < width * 2) return;
  const int w = width < display::kWidth ? width : display::kWidth;
  const int h = height < display::kHeight ? height : display::kHeight;
  for (int y = 0; y < h; ++y) {
    // The last stored row is the top one: at height 320, y = 0 reads row 319.
    const uint8_t* row = pixels + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(rowBytes);
    for (int x = 0; x < w; ++x) {
      uint16_t p;
      std::memcpy(&p, row + 2 * x, 2);
      Surface()[static_cast<size_t>(y) * display::kWidth + x] = ToColorRef(p);
    }
  }
}

uint32_t DeviceContext::GetPixel(int x, int y) const {
  if (!window_ || x < 0 || y < 0 || x >= display::kWidth || y >= display::kHeight) return 0;
  return Surface()[static_cast<size_t>(y) * display::kWidth + x];
}

}  // namespace platform
