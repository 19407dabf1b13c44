// SSE2 building blocks for eight RGB565 pixels at a time (x86-64 baseline).
#pragma once

#include <emmintrin.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kqlib::simd {

inline __m128i Load(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint16_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Lanes where `keep` is set take oldValue, the others newValue.
inline __m128i Select(__m128i keep, __m128i oldValue, __m128i newValue) {
  return _mm_or_si128(_mm_and_si128(keep, oldValue), _mm_andnot_si128(keep, newValue));
}

// SetPixelValue's delta as steps of the fields: on its 8-bit scale each
// channel moves by delta and keeps its top bits, so red and blue move by
// delta / 8 and green (which loses its lowest bit on the way) by delta / 4,
// rounded down, each at most a whole field.
struct BrightnessSteps {
  int red;    // red and blue, in field units
  int green;  // in units of green's field
};
inline BrightnessSteps StepsFor(int16_t delta) {
  const int red = std::abs(delta >> 3), green = std::abs(delta >> 2);
  return {red < 31 ? red : 31, green < 63 ? green : 63};
}

// Red fills the top of the high byte and blue the bottom of the low one, so
// both move in one byte-wise saturating step; green, which crosses the bytes,
// moves as a word.
struct Steps128 {
  __m128i redBlue;  // blue's step in the low byte, red's at the top of the high one
  __m128i green;    // where its field sits
};
inline Steps128 BrightnessStep(int16_t delta) {
  const BrightnessSteps s = StepsFor(delta);
  return {_mm_set1_epi16(static_cast<short>(s.red << 11 | s.red)), _mm_set1_epi16(static_cast<short>(s.green << 5))};
}

// SetPixelValue on eight pixels; kUp for delta >= 0. Going up, the green bits
// in red's and blue's bytes are set first, so that each byte saturates exactly
// when its field passes 31; going down they are cleared and each byte stops at 0.
template <bool kUp>
inline __m128i Brighten(__m128i p, const Steps128& step) {
  const __m128i redBlue = _mm_set1_epi16(static_cast<short>(0xF81F));
  const __m128i greenTop = _mm_set1_epi16(0x07C0);  // green without its lowest bit
  const __m128i green = _mm_and_si128(p, greenTop);
  if constexpr (kUp) {
    const __m128i rb = _mm_and_si128(_mm_adds_epu8(_mm_or_si128(p, _mm_set1_epi16(0x07E0)), step.redBlue), redBlue);
    return _mm_or_si128(rb, _mm_min_epi16(_mm_add_epi16(green, step.green), _mm_set1_epi16(0x07E0)));
  } else {
    const __m128i rb = _mm_subs_epu8(_mm_and_si128(p, redBlue), step.redBlue);
    return _mm_or_si128(rb, _mm_subs_epu16(green, step.green));
  }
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

// Eight colours looked up one by one (no gathers: they are slow on some
// processors and absent before AVX2); the eight indices come in one load.
inline __m128i Lookup8(const uint8_t* src, const uint16_t* table) {
  uint64_t idx;
  std::memcpy(&idx, src, 8);
  __m128i v = _mm_cvtsi32_si128(table[idx & 0xFF]);
  v = _mm_insert_epi16(v, table[(idx >> 8) & 0xFF], 1);
  v = _mm_insert_epi16(v, table[(idx >> 16) & 0xFF], 2);
  v = _mm_insert_epi16(v, table[(idx >> 24) & 0xFF], 3);
  v = _mm_insert_epi16(v, table[(idx >> 32) & 0xFF], 4);
  v = _mm_insert_epi16(v, table[(idx >> 40) & 0xFF], 5);
  v = _mm_insert_epi16(v, table[(idx >> 48) & 0xFF], 6);
  v = _mm_insert_epi16(v, table[idx >> 56], 7);
  return v;
}

// The mosaic of eight 2 x 2 cells from sixteen pixels of two rows, a0 a1
// above b0 b1: the fields' sums over each cell, packed to 16 bits, give the
// eight colours in one vector, which unpacking spreads over both columns.
struct Cells {
  __m128i first, second;  // pixels 0-7 and 8-15 of both rows
};
inline Cells MosaicCells(__m128i a0, __m128i a1, __m128i b0, __m128i b1) {
  const __m128i ones = _mm_set1_epi16(1);
  const __m128i greenBits = _mm_set1_epi16(0x07F8);
  const __m128i blueField = _mm_set1_epi16(0x1F);
  const auto sums = [&](__m128i column0, __m128i column1) {
    return _mm_packs_epi32(_mm_madd_epi16(column0, ones), _mm_madd_epi16(column1, ones));
  };
  const __m128i red = sums(_mm_add_epi16(_mm_srli_epi16(a0, 8), _mm_srli_epi16(b0, 8)),
                           _mm_add_epi16(_mm_srli_epi16(a1, 8), _mm_srli_epi16(b1, 8)));
  const __m128i green = sums(_mm_add_epi16(_mm_and_si128(a0, greenBits), _mm_and_si128(b0, greenBits)),
                             _mm_add_epi16(_mm_and_si128(a1, greenBits), _mm_and_si128(b1, greenBits)));
  const __m128i blue = sums(_mm_add_epi16(_mm_and_si128(a0, blueField), _mm_and_si128(b0, blueField)),
                            _mm_add_epi16(_mm_and_si128(a1, blueField), _mm_and_si128(b1, blueField)));
  // The sums of four: red / 4 keeps its top five bits; green, summed as 8
  // times its 8-bit value, / 32 its top six; blue, summed on its 5-bit
  // scale, is (8 x sum / 4) >> 3.
  const __m128i redField = _mm_set1_epi16(static_cast<short>(0xF800));
  const __m128i colour = _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_slli_epi16(red, 6), redField),
                                                   _mm_and_si128(_mm_srli_epi16(green, 2), _mm_set1_epi16(0x07E0))),
                                      _mm_srli_epi16(blue, 2));
  return {_mm_unpacklo_epi16(colour, colour), _mm_unpackhi_epi16(colour, colour)};
}

}  // namespace kqlib::simd
