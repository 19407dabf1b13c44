// Eight RGB565 pixels as XRGB8888, on SSE2: the same widening as Rgb565ToXrgb.
#pragma once

#include <emmintrin.h>

#include <type_traits>

namespace platform::detail {

// `lo` receives pixels 0-3 of `p`, `hi` pixels 4-7.
inline void Widen565(__m128i p, __m128i* lo, __m128i* hi) {
  const __m128i r = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(p, 8), _mm_set1_epi16(0xF8)), _mm_srli_epi16(p, 13));
  const __m128i g = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(p, 3), _mm_set1_epi16(0xFC)),
                                 _mm_and_si128(_mm_srli_epi16(p, 9), _mm_set1_epi16(0x03)));
  const __m128i b = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(p, 3), _mm_set1_epi16(0xF8)),
                                 _mm_and_si128(_mm_srli_epi16(p, 2), _mm_set1_epi16(0x07)));
  const __m128i greenBlue = _mm_or_si128(_mm_slli_epi16(g, 8), b);
  const __m128i alphaRed = _mm_or_si128(r, _mm_set1_epi16(static_cast<short>(0xFF00)));
  *lo = _mm_unpacklo_epi16(greenBlue, alphaRed);
  *hi = _mm_unpackhi_epi16(greenBlue, alphaRed);
}

// Runs `row` with the scale as a constant, for the scales the kernels unroll
// (1 to 8); false beyond them.
template <typename Row>
bool WithUnrolledScale(int scale, Row&& row) {
  switch (scale) {
    case 1: row(std::integral_constant<int, 1>{}); return true;
    case 2: row(std::integral_constant<int, 2>{}); return true;
    case 3: row(std::integral_constant<int, 3>{}); return true;
    case 4: row(std::integral_constant<int, 4>{}); return true;
    case 5: row(std::integral_constant<int, 5>{}); return true;
    case 6: row(std::integral_constant<int, 6>{}); return true;
    case 7: row(std::integral_constant<int, 7>{}); return true;
    case 8: row(std::integral_constant<int, 8>{}); return true;
    default: return false;
  }
}

}  // namespace platform::detail
