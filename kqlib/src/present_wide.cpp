/*
 * Copies 16 x 8 pixel tiles of a bitmap to a display whose columns are contiguous in memory. Each
 * tile is loaded as eight bitmap rows, transposed so that every vector holds two display columns,
 * then brightened and keyed as asked and stored with two writes. Columns that do not fill a tile
 * are left to the caller, which learns from the return value where to go on. The code exists only
 * in x86-64 builds and needs a processor with AVX2.
 */
#include "present_wide.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include "simd_wide.h"

namespace kqlib::avx2 {

namespace {

// Each 128-bit half of r[0..7] is an 8 x 8 block; both are turned at once.
KQ_AVX2 inline void Transpose2x8x8(__m256i r[8]) {
  // Unpacking works inside each 128-bit half, so the two blocks never mix. With rows a, b, c and
  // so on, the low half of t0 holds a0 b0 a1 b1 a2 b2 a3 b3.
  const __m256i t0 = _mm256_unpacklo_epi16(r[0], r[1]), t1 = _mm256_unpackhi_epi16(r[0], r[1]);
  const __m256i t2 = _mm256_unpacklo_epi16(r[2], r[3]), t3 = _mm256_unpackhi_epi16(r[2], r[3]);
  const __m256i t4 = _mm256_unpacklo_epi16(r[4], r[5]), t5 = _mm256_unpackhi_epi16(r[4], r[5]);
  const __m256i t6 = _mm256_unpacklo_epi16(r[6], r[7]), t7 = _mm256_unpackhi_epi16(r[6], r[7]);
  // Pairs become fours: u0 starts a0 b0 c0 d0, and u4 holds e0 f0 g0 h0 in the same place.
  const __m256i u0 = _mm256_unpacklo_epi32(t0, t2), u1 = _mm256_unpackhi_epi32(t0, t2);
  const __m256i u2 = _mm256_unpacklo_epi32(t1, t3), u3 = _mm256_unpackhi_epi32(t1, t3);
  const __m256i u4 = _mm256_unpacklo_epi32(t4, t6), u5 = _mm256_unpackhi_epi32(t4, t6);
  const __m256i u6 = _mm256_unpacklo_epi32(t5, t7), u7 = _mm256_unpackhi_epi32(t5, t7);
  // Joining the fours gives whole columns, r[0] being a0 to h0. Overwriting r is possible here
  // because all its rows were already read into t0 to t7.
  r[0] = _mm256_unpacklo_epi64(u0, u4);
  r[1] = _mm256_unpackhi_epi64(u0, u4);
  r[2] = _mm256_unpacklo_epi64(u1, u5);
  r[3] = _mm256_unpackhi_epi64(u1, u5);
  r[4] = _mm256_unpacklo_epi64(u2, u6);
  r[5] = _mm256_unpackhi_epi64(u2, u6);
  r[6] = _mm256_unpacklo_epi64(u3, u7);
  r[7] = _mm256_unpackhi_epi64(u3, u7);
}

}  // namespace

KQ_AVX2 int64_t DrawColumnTiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1,
                                int64_t y0, int64_t y1, const Look& look) {
  const __m256i key = _mm256_set1_epi16(static_cast<short>(look.key));
  const __m256i delta = _mm256_set1_epi16(look.delta);
  const bool down = s.yPitch == 2;
  int64_t x = x0;
  // Only full tiles are drawn: with x0 = 5 and x1 = 50 they start at 5 and 21, and 37 is returned.
  for (; x + 16 <= x1; x += 16) {
    for (int64_t y = y0; y < y1; y += 8) {
      // Upward columns take the rows in reverse, so each column comes out in memory order.
      __m256i block[8];
      const uint16_t* first = origin + static_cast<size_t>(y - y0) * pitch + (x - x0);
      for (int r = 0; r < 8; ++r)
        block[down ? r : 7 - r] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(first + r * pitch));
      Transpose2x8x8(block);
      for (int c = 0; c < 8; ++c) {
        // block[c] holds column x + c in its low half and x + 8 + c in its high half. On an upward
        // display row y + 7 has the lowest address, so the 16-byte store starts there.
        auto* left = reinterpret_cast<__m128i*>(s.At(x + c, down ? y : y + 7));
        auto* right = reinterpret_cast<__m128i*>(s.At(x + 8 + c, down ? y : y + 7));
        const __m256i v = block[c];
        __m256i out = look.bright ? simd::Brighten256(v, delta) : v;
        // Display memory is read back only when keyed. The mask comes from v, the colour before
        // brightening, and masked pixels are rewritten with their old value.
        if (look.keyed) {
          const __m256i old =
              _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(left)), _mm_loadu_si128(right), 1);
          out = _mm256_blendv_epi8(out, old, _mm256_cmpeq_epi16(v, key));
        }
        _mm_storeu_si128(left, _mm256_castsi256_si128(out));
        _mm_storeu_si128(right, _mm256_extracti128_si256(out, 1));
      }
    }
  }
  return x;
}

}  // namespace kqlib::avx2

#endif
