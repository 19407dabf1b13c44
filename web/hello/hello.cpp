// The smallest program behind the page: KQLib's row kernels paint bands into a
// 240 x 320 RGB565 screen, and each stylus press leaves a dot, so a browser
// test can check the page, the present path and the input path together.
#include <emscripten/emscripten.h>

#include <cstdint>

#include "pixel_rows.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kBands = 8;
constexpr uint16_t kBandColour = 0x3A9F;
constexpr uint16_t kDotColour = 0xFFE0;
constexpr int kDotRadius = 3;

uint16_t screen[kWidth * kHeight];

EM_JS(void, Present, (const uint16_t* pixels), { TidewickScreen.present(HEAPU16, pixels >> 1); });

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tidewick_pointer(int kind, int x, int y) {
  if (kind != 0) return;
  for (int row = y - kDotRadius; row <= y + kDotRadius; ++row) {
    if (row < 0 || row >= kHeight) continue;
    const int left = x - kDotRadius < 0 ? 0 : x - kDotRadius;
    const int right = x + kDotRadius >= kWidth ? kWidth - 1 : x + kDotRadius;
    if (left <= right) kqlib::rows::Fill16(screen + row * kWidth + left, static_cast<size_t>(right - left + 1), kDotColour);
  }
  Present(screen);
}

int main() {
  uint16_t band[kWidth];
  kqlib::rows::Fill16(band, kWidth, kBandColour);
  for (int row = 0; row < kHeight; ++row) {
    const int step = row * kBands / kHeight;
    kqlib::rows::Brighten16(screen + row * kWidth, band, kWidth, static_cast<int16_t>(step * 16 - 64), false, 0);
  }
  Present(screen);
  EM_ASM({ document.documentElement.dataset.ready = "1"; });
}
