// AVX2 and AVX-512 building blocks, compiled function by function for those
// units; only the kernel tables of those units (row_kernels.h) call them.
#pragma once

#include <immintrin.h>

#include <cstdint>

#define KQ_AVX2 __attribute__((target("avx2")))
#define KQ_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

namespace kqlib::simd {

// Brighten (sse2_pixels.h) on 16 pixels.
template <bool kUp>
KQ_AVX2 inline __m256i Brighten256(__m256i p, __m256i step) {
  const __m256i top5 = _mm256_set1_epi16(static_cast<short>(0xF800));
  __m256i red = _mm256_and_si256(p, top5);
  __m256i green = _mm256_and_si256(_mm256_slli_epi16(p, 5), top5);
  __m256i blue = _mm256_slli_epi16(p, 11);
  if constexpr (kUp) {
    red = _mm256_adds_epu8(red, step);
    green = _mm256_adds_epu8(green, step);
    blue = _mm256_adds_epu8(blue, step);
  } else {
    red = _mm256_subs_epu8(red, step);
    green = _mm256_subs_epu8(green, step);
    blue = _mm256_subs_epu8(blue, step);
  }
  return _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(red, top5),
                                         _mm256_and_si256(_mm256_srli_epi16(green, 5), _mm256_set1_epi16(0x07E0))),
                         _mm256_srli_epi16(blue, 11));
}

// MosaicCells (sse2_pixels.h) on sixteen pixels of two rows.
KQ_AVX2 inline __m256i MosaicCells256(__m256i a, __m256i b) {
  const __m256i lowByte = _mm256_set1_epi16(0xFF);
  const __m256i blueField = _mm256_set1_epi16(0x1F);
  const __m256i ones = _mm256_set1_epi16(1);
  const __m256i red = _mm256_madd_epi16(_mm256_add_epi16(_mm256_srli_epi16(a, 8), _mm256_srli_epi16(b, 8)), ones);
  const __m256i green = _mm256_madd_epi16(_mm256_add_epi16(_mm256_and_si256(_mm256_srli_epi16(a, 3), lowByte),
                                                           _mm256_and_si256(_mm256_srli_epi16(b, 3), lowByte)),
                                          ones);
  const __m256i blue =
      _mm256_madd_epi16(_mm256_add_epi16(_mm256_and_si256(a, blueField), _mm256_and_si256(b, blueField)), ones);
  const __m256i colour = _mm256_or_si256(
      _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi32(red, 6), _mm256_set1_epi32(0xF800)),
                      _mm256_and_si256(_mm256_slli_epi32(green, 1), _mm256_set1_epi32(0x07E0))),
      _mm256_srli_epi32(blue, 2));
  return _mm256_or_si256(colour, _mm256_slli_epi32(colour, 16));
}

}  // namespace kqlib::simd
