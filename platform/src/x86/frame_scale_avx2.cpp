// Whole-pixel enlargement on AVX2: eight widened pixels make `scale` vectors,
// each one lane permutation of the eight, stored on every one of the rows.
#include <immintrin.h>

#include <array>

#include "../frame_scale.h"
#include "widen_565.h"

#define TW_AVX2 __attribute__((target("avx2")))

namespace platform::detail {
namespace {

constexpr int kMaxScale = 8;

// Lane l of output vector j at scale s holds pixel (8j + l) / s of the eight.
constexpr std::array<std::array<std::array<int32_t, 8>, kMaxScale>, kMaxScale + 1> kLanes = [] {
  std::array<std::array<std::array<int32_t, 8>, kMaxScale>, kMaxScale + 1> lanes{};
  for (int s = 1; s <= kMaxScale; ++s) {
    for (int j = 0; j < s; ++j) {
      for (int l = 0; l < 8; ++l) lanes[s][j][l] = (8 * j + l) / s;
    }
  }
  return lanes;
}();

template <int S>
TW_AVX2 void ScaleRow(const uint16_t* src, int width, uint32_t* dst, ptrdiff_t pitch) {
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    __m128i lo, hi;
    Widen565(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x)), &lo, &hi);
    const __m256i eight = _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
    // One vector at a time, straight to every row: nothing wide is kept on
    // the stack, which Win64 does not align for it.
    for (int j = 0; j < S; ++j) {
      const __m256i lanes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(kLanes[S][j].data()));
      const __m256i vector = _mm256_permutevar8x32_epi32(eight, lanes);
      for (int row = 0; row < S; ++row) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + row * pitch + x * S) + j, vector);
      }
    }
  }
  for (; x < width; ++x) {
    const uint32_t pixel = Rgb565ToXrgb(src[x]);
    for (int row = 0; row < S; ++row) {
      for (int k = 0; k < S; ++k) dst[row * pitch + x * S + k] = pixel;
    }
  }
}

}  // namespace

TW_AVX2 void ScaleRowAvx2(const uint16_t* src, int width, int scale, uint32_t* dst, ptrdiff_t pitch) {
  const bool unrolled = WithUnrolledScale(scale, [&](auto s) { ScaleRow<decltype(s)::value>(src, width, dst, pitch); });
  if (!unrolled) ScaleRowPortable(src, width, scale, dst, pitch);
}

}  // namespace platform::detail
