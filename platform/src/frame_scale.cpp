/*
 * Enlarges RGB565 rows by a whole factor in plain C++ and lists the kernels the processor can run,
 * from which one is picked for good.
 */
#include "frame_scale.h"

namespace platform::detail {

void ScaleRowPortable(const uint16_t* src, int width, int scale, uint32_t* dst, ptrdiff_t pitch) {
  uint32_t* out = dst;
  for (int x = 0; x < width; ++x) {
    const uint32_t pixel = Rgb565ToXrgb(src[x]);
    for (int k = 0; k < scale; ++k) *out++ = pixel;
  }
  const size_t rowPixels = static_cast<size_t>(width) * static_cast<size_t>(scale);
  for (int row = 1; row < scale; ++row) {
    uint32_t* copy = dst + row * pitch;
    for (size_t i = 0; i < rowPixels; ++i) copy[i] = dst[i];
  }
}

std::vector<FrameScaleKernel> UsableFrameScaleKernels() {
  std::vector<FrameScaleKernel> kernels{{"portable", ScaleRowPortable}};
#if defined(__x86_64__) || defined(_M_X64)
  // SSE2 belongs to every x86-64 processor, so only AVX2 is asked about.
  kernels.push_back({"sse2", ScaleRowSse2});
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) kernels.push_back({"avx2", ScaleRowAvx2});
#endif
  return kernels;
}

const FrameScaleKernel& BestFrameScaleKernel() {
  // back() is the widest only while the list above keeps its order.
  static const FrameScaleKernel best = UsableFrameScaleKernels().back();
  return best;
}

}  // namespace platform::detail
