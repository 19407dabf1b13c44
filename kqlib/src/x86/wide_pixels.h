// AVX2 and AVX-512 building blocks, compiled function by function for those
// units; only the kernel tables of those units (row_kernels.h) call them.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "sse2_pixels.h"

#define KQ_AVX2 __attribute__((target("avx2")))
#define KQ_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

namespace kqlib::simd {

// The pixels a keyed row of n draws before dst reaches a cache line, so that
// no wide store after them splits one; none in short rows, where the extra
// step costs more than it saves.
inline size_t PixelsToCacheLine(const uint16_t* dst, size_t n) {
  return n < 256 ? 0 : (64 - reinterpret_cast<uintptr_t>(dst) % 64) % 64 / 2;
}

struct Steps256 {
  __m256i redBlue, green;
};
KQ_AVX2 inline Steps256 BrightnessStep256(int16_t delta) {
  const Steps128 s = BrightnessStep(delta);
  return {_mm256_broadcastsi128_si256(s.redBlue), _mm256_broadcastsi128_si256(s.green)};
}

// Brighten (sse2_pixels.h) on 16 pixels.
template <bool kUp>
KQ_AVX2 inline __m256i Brighten256(__m256i p, const Steps256& step) {
  const __m256i redBlue = _mm256_set1_epi16(static_cast<short>(0xF81F));
  const __m256i green = _mm256_and_si256(p, _mm256_set1_epi16(0x07C0));
  if constexpr (kUp) {
    const __m256i rb =
        _mm256_and_si256(_mm256_adds_epu8(_mm256_or_si256(p, _mm256_set1_epi16(0x07E0)), step.redBlue), redBlue);
    return _mm256_or_si256(rb, _mm256_min_epi16(_mm256_add_epi16(green, step.green), _mm256_set1_epi16(0x07E0)));
  } else {
    const __m256i rb = _mm256_subs_epu8(_mm256_and_si256(p, redBlue), step.redBlue);
    return _mm256_or_si256(rb, _mm256_subs_epu16(green, step.green));
  }
}

// MosaicCells (sse2_pixels.h) on 32 pixels of two rows; packing and
// unpacking work within 128-bit halves, which leaves the pixels in order.
struct Cells256 {
  __m256i first, second;  // pixels 0-15 and 16-31 of both rows
};
KQ_AVX2 inline Cells256 MosaicCells256(__m256i a0, __m256i a1, __m256i b0, __m256i b1) {
  const __m256i ones = _mm256_set1_epi16(1);
  const __m256i greenBits = _mm256_set1_epi16(0x07F8);
  const __m256i blueField = _mm256_set1_epi16(0x1F);
  const auto sums = [&](__m256i column0, __m256i column1) KQ_AVX2 {
    return _mm256_packs_epi32(_mm256_madd_epi16(column0, ones), _mm256_madd_epi16(column1, ones));
  };
  const __m256i red = sums(_mm256_add_epi16(_mm256_srli_epi16(a0, 8), _mm256_srli_epi16(b0, 8)),
                           _mm256_add_epi16(_mm256_srli_epi16(a1, 8), _mm256_srli_epi16(b1, 8)));
  const __m256i green =
      sums(_mm256_add_epi16(_mm256_and_si256(a0, greenBits), _mm256_and_si256(b0, greenBits)),
           _mm256_add_epi16(_mm256_and_si256(a1, greenBits), _mm256_and_si256(b1, greenBits)));
  const __m256i blue = sums(_mm256_add_epi16(_mm256_and_si256(a0, blueField), _mm256_and_si256(b0, blueField)),
                            _mm256_add_epi16(_mm256_and_si256(a1, blueField), _mm256_and_si256(b1, blueField)));
  const __m256i colour = _mm256_or_si256(
      _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(red, 6), _mm256_set1_epi16(static_cast<short>(0xF800))),
                      _mm256_and_si256(_mm256_srli_epi16(green, 2), _mm256_set1_epi16(0x07E0))),
      _mm256_srli_epi16(blue, 2));
  return {_mm256_unpacklo_epi16(colour, colour), _mm256_unpackhi_epi16(colour, colour)};
}

}  // namespace kqlib::simd
