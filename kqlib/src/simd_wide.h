// AVX2 and AVX-512 building blocks, compiled function by function for those
// units; only code that has checked the processor (simd_level.h) may call them.
#pragma once

#if defined(__x86_64__)
#include <immintrin.h>

#define KQ_AVX2 __attribute__((target("avx2")))
#define KQ_AVX512 __attribute__((target("avx2,avx512f,avx512bw,avx512vl")))

namespace kqlib::simd {

// SetPixelValue on 16 pixels, as Brighten does on eight (simd_pixels.h).
KQ_AVX2 inline __m256i Brighten256(__m256i p, __m256i delta) {
  const __m256i f8 = _mm256_set1_epi16(0xF8);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i top = _mm256_set1_epi16(255);
  __m256i red = _mm256_and_si256(_mm256_srli_epi16(p, 8), f8);
  __m256i green = _mm256_and_si256(_mm256_srli_epi16(p, 3), f8);
  __m256i blue = _mm256_and_si256(_mm256_slli_epi16(p, 3), f8);
  red = _mm256_min_epi16(_mm256_max_epi16(_mm256_adds_epi16(red, delta), zero), top);
  green = _mm256_min_epi16(_mm256_max_epi16(_mm256_adds_epi16(green, delta), zero), top);
  blue = _mm256_min_epi16(_mm256_max_epi16(_mm256_adds_epi16(blue, delta), zero), top);
  return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(_mm256_and_si256(red, f8), 8),
                                         _mm256_slli_epi16(_mm256_and_si256(green, _mm256_set1_epi16(0xFC)), 3)),
                         _mm256_srli_epi16(blue, 3));
}

}  // namespace kqlib::simd

#endif
