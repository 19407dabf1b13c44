// The smallest program behind the page: KQLib's row kernels paint bands into a
// 240 x 320 RGB565 screen, and each stylus press leaves a dot that is kept in
// the save folder, so a browser test can check the page, the present path, the
// input path and saved files together.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "pixel_rows.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kBands = 8;
constexpr uint16_t kBandColour = 0x3A9F;
constexpr uint16_t kDotColour = 0xFFE0;
constexpr int kDotRadius = 3;
constexpr const char* kDotsFile = "/save/dots";

uint16_t screen[kWidth * kHeight];
std::vector<int16_t> dots;  // x, y pairs

EM_JS(void, Present, (const uint16_t* pixels), { TidewickScreen.present(HEAPU16, pixels >> 1); });

void DrawDot(int x, int y) {
  for (int row = y - kDotRadius; row <= y + kDotRadius; ++row) {
    if (row < 0 || row >= kHeight) continue;
    const int left = x - kDotRadius < 0 ? 0 : x - kDotRadius;
    const int right = x + kDotRadius >= kWidth ? kWidth - 1 : x + kDotRadius;
    if (left <= right) kqlib::rows::Fill16(screen + row * kWidth + left, static_cast<size_t>(right - left + 1), kDotColour);
  }
}

void LoadDots() {
  FILE* file = std::fopen(kDotsFile, "rb");
  if (file == nullptr) return;
  int16_t pair[2];
  while (std::fread(pair, sizeof pair, 1, file) == 1) dots.insert(dots.end(), pair, pair + 2);
  std::fclose(file);
}

void SaveDots() {
  FILE* file = std::fopen(kDotsFile, "wb");
  if (file == nullptr) return;
  const bool written = std::fwrite(dots.data(), sizeof dots[0], dots.size(), file) == dots.size();
  if (std::fclose(file) == 0 && written) EM_ASM({ Module.tidewickFlush(); });
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tidewick_pointer(int kind, int x, int y) {
  if (kind != 0 || x < 0 || x >= kWidth || y < 0 || y >= kHeight) return;
  dots.push_back(static_cast<int16_t>(x));
  dots.push_back(static_cast<int16_t>(y));
  SaveDots();
  DrawDot(x, y);
  Present(screen);
}

int main() {
  uint16_t band[kWidth];
  kqlib::rows::Fill16(band, kWidth, kBandColour);
  for (int row = 0; row < kHeight; ++row) {
    const int step = row * kBands / kHeight;
    kqlib::rows::Brighten16(screen + row * kWidth, band, kWidth, static_cast<int16_t>(step * 16 - 64), false, 0);
  }
  LoadDots();
  for (size_t i = 0; i + 1 < dots.size(); i += 2) DrawDot(dots[i], dots[i + 1]);
  Present(screen);
  EM_ASM({ document.documentElement.dataset.ready = "1"; });
}
