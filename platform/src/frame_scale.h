// The desktop's own scaling of the 240 x 320 display into a window's 32-bit
// pixels, for when no graphics processor does it: whole-pixel enlargement,
// one kernel per vector unit, each the portable one's exact equal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::detail {

// RGB565 as 32-bit XRGB8888, alpha set, each channel widened by repeating its top bits.
constexpr uint32_t Rgb565ToXrgb(uint16_t pixel) {
  const uint32_t r = (pixel >> 11) & 0x1F;
  const uint32_t g = (pixel >> 5) & 0x3F;
  const uint32_t b = pixel & 0x1F;
  return 0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}

// Enlarges one row of `width` pixels `scale` times each way: `scale` rows of
// width x scale pixels, `pitch` pixels apart.
using ScaleRowFn = void (*)(const uint16_t* src, int width, int scale, uint32_t* dst, ptrdiff_t pitch);

struct FrameScaleKernel {
  const char* unit;  // "portable", "sse2", "avx2"
  ScaleRowFn scaleRow;
};

// The reference every vector kernel must equal.
void ScaleRowPortable(const uint16_t* src, int width, int scale, uint32_t* dst, ptrdiff_t pitch);
#if defined(__x86_64__) || defined(_M_X64)
void ScaleRowSse2(const uint16_t* src, int width, int scale, uint32_t* dst, ptrdiff_t pitch);
void ScaleRowAvx2(const uint16_t* src, int width, int scale, uint32_t* dst, ptrdiff_t pitch);
#endif

// Every kernel this processor can run, the portable one first and the widest last.
std::vector<FrameScaleKernel> UsableFrameScaleKernels();
// The widest of them, chosen once.
const FrameScaleKernel& BestFrameScaleKernel();

}  // namespace platform::detail
