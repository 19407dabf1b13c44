// SSE2 building blocks for eight RGB565 pixels at a time (x86-64 baseline).
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>

#include <cstdint>

namespace kqlib::simd {

inline __m128i Load(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint16_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Lanes where `keep` is set take oldValue, the others newValue.
inline __m128i Select(__m128i keep, __m128i oldValue, __m128i newValue) {
  return _mm_or_si128(_mm_and_si128(keep, oldValue), _mm_andnot_si128(keep, newValue));
}

// SetPixelValue on eight pixels: the channels on an 8-bit scale, the sum
// saturated and clamped to 0..255 (one side of the clamp is always idle).
inline __m128i Brighten(__m128i p, __m128i delta) {
  const __m128i f8 = _mm_set1_epi16(0xF8);
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_set1_epi16(255);
  __m128i red = _mm_and_si128(_mm_srli_epi16(p, 8), f8);
  __m128i green = _mm_and_si128(_mm_srli_epi16(p, 3), f8);
  __m128i blue = _mm_and_si128(_mm_slli_epi16(p, 3), f8);
  red = _mm_min_epi16(_mm_max_epi16(_mm_adds_epi16(red, delta), zero), top);
  green = _mm_min_epi16(_mm_max_epi16(_mm_adds_epi16(green, delta), zero), top);
  blue = _mm_min_epi16(_mm_max_epi16(_mm_adds_epi16(blue, delta), zero), top);
  return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_and_si128(red, f8), 8),
                                   _mm_slli_epi16(_mm_and_si128(green, _mm_set1_epi16(0xFC)), 3)),
                      _mm_srli_epi16(blue, 3));
}

// Rows r[0..7] of an 8 x 8 block become its columns.
inline void Transpose8x8(__m128i r[8]) {
  const __m128i t0 = _mm_unpacklo_epi16(r[0], r[1]), t1 = _mm_unpackhi_epi16(r[0], r[1]);
  const __m128i t2 = _mm_unpacklo_epi16(r[2], r[3]), t3 = _mm_unpackhi_epi16(r[2], r[3]);
  const __m128i t4 = _mm_unpacklo_epi16(r[4], r[5]), t5 = _mm_unpackhi_epi16(r[4], r[5]);
  const __m128i t6 = _mm_unpacklo_epi16(r[6], r[7]), t7 = _mm_unpackhi_epi16(r[6], r[7]);
  const __m128i u0 = _mm_unpacklo_epi32(t0, t2), u1 = _mm_unpackhi_epi32(t0, t2);
  const __m128i u2 = _mm_unpacklo_epi32(t1, t3), u3 = _mm_unpackhi_epi32(t1, t3);
  const __m128i u4 = _mm_unpacklo_epi32(t4, t6), u5 = _mm_unpackhi_epi32(t4, t6);
  const __m128i u6 = _mm_unpacklo_epi32(t5, t7), u7 = _mm_unpackhi_epi32(t5, t7);
  r[0] = _mm_unpacklo_epi64(u0, u4);
  r[1] = _mm_unpackhi_epi64(u0, u4);
  r[2] = _mm_unpacklo_epi64(u1, u5);
  r[3] = _mm_unpackhi_epi64(u1, u5);
  r[4] = _mm_unpacklo_epi64(u2, u6);
  r[5] = _mm_unpackhi_epi64(u2, u6);
  r[6] = _mm_unpacklo_epi64(u3, u7);
  r[7] = _mm_unpackhi_epi64(u3, u7);
}

}  // namespace kqlib::simd

#endif
