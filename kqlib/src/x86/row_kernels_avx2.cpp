// The AVX2 row kernels: sixteen pixels at a time, compiled for AVX2 function
// by function and reached only through the table of a processor that has it.
#include <immintrin.h>

#include "portable_rows.h"
#include "row_kernels.h"
#include "sse2_kernels.h"
#include "wide_pixels.h"

namespace kqlib {

namespace {

KQ_AVX2 inline __m256i Load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
KQ_AVX2 inline void Store(uint16_t* p, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }

// Sixteen pixels whose key lanes keep dst.
KQ_AVX2 inline void CopyKeyedVector(uint16_t* dst, const uint16_t* src, __m256i k) {
  const __m256i s = Load(src);
  Store(dst, _mm256_blendv_epi8(s, Load(dst), _mm256_cmpeq_epi16(s, k)));
}

// Rows of fewer than 16 pixels: two overlapping halves, or pixel by pixel.
KQ_AVX2 inline void CopyKeyedShortRow(uint16_t* dst, const uint16_t* src, size_t n, __m128i k, uint16_t key) {
  if (n < 8) {
    portable::CopyKeyed16(dst, src, n, key);
    return;
  }
  // Both halves read dst before either writes it, so that the second load
  // does not wait on the first store; the pixels they share come out the same.
  __m128i half[2];
  for (size_t h = 0; h < 2; ++h) {
    const size_t i = h == 0 ? 0 : n - 8;
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    half[h] = _mm_blendv_epi8(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i)), _mm_cmpeq_epi16(s, k));
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), half[0]);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + n - 8), half[1]);
}

// 32 pixels whose key lanes (ka, kb; one bit of `keys` per byte) keep dst.
KQ_AVX2 inline void CopyKeyedHalf(uint16_t* dst, __m256i a, __m256i b, __m256i ka, __m256i kb, uint32_t keys) {
  if (keys == 0) {
    Store(dst, a);
    Store(dst + 16, b);
  } else if (keys != ~uint32_t{0}) {
    Store(dst, _mm256_blendv_epi8(a, Load(dst), ka));
    Store(dst + 16, _mm256_blendv_epi8(b, Load(dst + 16), kb));
  }
}

// Sprites are mostly long runs of key or of picture. Rows wider than 64
// pixels go 64 at a time behind one test, as the loop is bound by its
// instructions: runs of picture are stored without reading dst, runs of key
// cost no stores, and groups that mix the two go by halves, of which only
// those that mix blend. Narrower rows, which mix key and picture almost
// everywhere, blend throughout: that costs less than the branches.
KQ_AVX2 inline void CopyKeyedRow(uint16_t* dst, const uint16_t* src, size_t n, __m256i k, uint16_t key) {
  if (n < 16) {
    CopyKeyedShortRow(dst, src, n, _mm256_castsi256_si128(k), key);
    return;
  }
  // The last vector ends at n and may overlap the ones before it. It reads dst
  // before they write it, so that its load does not wait on their stores; the
  // pixels they share come out the same from either.
  const __m256i lastSrc = Load(src + n - 16);
  const __m256i last = _mm256_blendv_epi8(lastSrc, Load(dst + n - 16), _mm256_cmpeq_epi16(lastSrc, k));
  const size_t head = simd::PixelsToCacheLine(dst, n);
  size_t i = 0;
  for (; i + 16 <= head; i += 16) CopyKeyedVector(dst + i, src + i, k);
  if (i < head) {
    CopyKeyedShortRow(dst + i, src + i, head - i, _mm256_castsi256_si128(k), key);
    i = head;
  }
  if (n > 64) {
    for (; i + 64 <= n; i += 64) {
      const __m256i a = Load(src + i), b = Load(src + i + 16), c = Load(src + i + 32), d = Load(src + i + 48);
      const __m256i ka = _mm256_cmpeq_epi16(a, k), kb = _mm256_cmpeq_epi16(b, k);
      const __m256i kc = _mm256_cmpeq_epi16(c, k), kd = _mm256_cmpeq_epi16(d, k);
      const __m256i lowKeys = _mm256_packs_epi16(ka, kb), highKeys = _mm256_packs_epi16(kc, kd);
      if (_mm256_movemask_epi8(_mm256_or_si256(lowKeys, highKeys)) == 0) {
        Store(dst + i, a);
        Store(dst + i + 16, b);
        Store(dst + i + 32, c);
        Store(dst + i + 48, d);
      } else if (_mm256_movemask_epi8(_mm256_and_si256(lowKeys, highKeys)) != -1) {
        CopyKeyedHalf(dst + i, a, b, ka, kb, static_cast<uint32_t>(_mm256_movemask_epi8(lowKeys)));
        CopyKeyedHalf(dst + i + 32, c, d, kc, kd, static_cast<uint32_t>(_mm256_movemask_epi8(highKeys)));
      }
    }
    for (; i + 32 <= n; i += 32) {
      const __m256i a = Load(src + i), b = Load(src + i + 16);
      const __m256i ka = _mm256_cmpeq_epi16(a, k), kb = _mm256_cmpeq_epi16(b, k);
      CopyKeyedHalf(dst + i, a, b, ka, kb, static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_packs_epi16(ka, kb))));
    }
  }
  if (i == n) return;
  for (; i + 16 < n; i += 16) CopyKeyedVector(dst + i, src + i, k);
  Store(dst + n - 16, last);
}

KQ_AVX2 void CopyKeyed16(const Rect16& rect, uint16_t key) {
  const Rect16 r = rect;  // in registers: vector stores may alias anything
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  for (size_t y = 0; y < r.rows; ++y) CopyKeyedRow(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, k, key);
}

template <bool kUp, bool kKeyed>
KQ_AVX2 void BrightenRun(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, uint16_t key) {
  const simd::Steps256 step = simd::BrightnessStep256(delta);
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i s = Load(src + i);
    const __m256i bright = simd::Brighten256<kUp>(s, step);
    Store(dst + i, kKeyed ? _mm256_blendv_epi8(bright, Load(dst + i), _mm256_cmpeq_epi16(s, k)) : bright);
  }
  portable::Brighten16(dst + i, src + i, n - i, delta, kKeyed, key);
}

KQ_AVX2 void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key) {
  if (delta >= 0) {
    keyed ? BrightenRun<true, true>(dst, src, n, delta, key) : BrightenRun<true, false>(dst, src, n, delta, key);
  } else {
    keyed ? BrightenRun<false, true>(dst, src, n, delta, key) : BrightenRun<false, false>(dst, src, n, delta, key);
  }
}

KQ_AVX2 void Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n) {
  // Pixels 0-3 come from the 16 bytes at src, pixels 4-7 from the 16 at src + 8.
  const __m128i blueLow = _mm_setr_epi8(0, -1, 3, -1, 6, -1, 9, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  const __m128i blueHigh = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, 4, -1, 7, -1, 10, -1, 13, -1);
  const __m128i one = _mm_set1_epi8(1);
  const __m128i two = _mm_set1_epi8(2);
  const __m128i greenLow = _mm_add_epi8(blueLow, _mm_and_si128(one, _mm_cmpgt_epi8(blueLow, _mm_set1_epi8(-1))));
  const __m128i greenHigh = _mm_add_epi8(blueHigh, _mm_and_si128(one, _mm_cmpgt_epi8(blueHigh, _mm_set1_epi8(-1))));
  const __m128i redLow = _mm_add_epi8(blueLow, _mm_and_si128(two, _mm_cmpgt_epi8(blueLow, _mm_set1_epi8(-1))));
  const __m128i redHigh = _mm_add_epi8(blueHigh, _mm_and_si128(two, _mm_cmpgt_epi8(blueHigh, _mm_set1_epi8(-1))));
  size_t i = 0;
  // Reads only the 3 bytes of each pixel: the last load ends at src + 3 * i + 24.
  for (; i + 8 <= n; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i + 8));
    const __m128i blue = _mm_or_si128(_mm_shuffle_epi8(a, blueLow), _mm_shuffle_epi8(b, blueHigh));
    const __m128i green = _mm_or_si128(_mm_shuffle_epi8(a, greenLow), _mm_shuffle_epi8(b, greenHigh));
    const __m128i red = _mm_or_si128(_mm_shuffle_epi8(a, redLow), _mm_shuffle_epi8(b, redHigh));
    const __m128i pixel = _mm_or_si128(_mm_or_si128(_mm_slli_epi16(_mm_and_si128(red, _mm_set1_epi16(0xF8)), 8),
                                                    _mm_slli_epi16(_mm_and_si128(green, _mm_set1_epi16(0xFC)), 3)),
                                       _mm_srli_epi16(blue, 3));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), pixel);
  }
  portable::Bgr24To565(dst + i, src + 3 * i, n - i);
}

KQ_AVX2 void SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                        uint16_t* blue) {
  const __m256i lowByte = _mm256_set1_epi16(0xFF);
  const __m256i blueField = _mm256_set1_epi16(0xF8);
  size_t x = 0;
  for (; x + 16 <= n; x += 16) {
    __m256i r = _mm256_setzero_si256(), g = r, b = r;
    const uint16_t* p = first + x;
    for (size_t y = 0; y < rows; ++y, p += pitch) {
      const __m256i v = Load(p);
      r = _mm256_add_epi16(r, _mm256_srli_epi16(v, 8));
      g = _mm256_add_epi16(g, _mm256_and_si256(_mm256_srli_epi16(v, 3), lowByte));
      b = _mm256_add_epi16(b, _mm256_and_si256(_mm256_slli_epi16(v, 3), blueField));
    }
    Store(red + x, r);
    Store(green + x, g);
    Store(blue + x, b);
  }
  portable::SumColumns(first + x, pitch, rows, n - x, red + x, green + x, blue + x);
}

KQ_AVX2 void MosaicPairs(uint16_t* top, uint16_t* bottom, size_t n) {
  size_t x = 0;
  for (; x + 32 <= n; x += 32) {
    const simd::Cells256 cells =
        simd::MosaicCells256(Load(top + x), Load(top + x + 16), Load(bottom + x), Load(bottom + x + 16));
    Store(top + x, cells.first);
    Store(top + x + 16, cells.second);
    Store(bottom + x, cells.first);
    Store(bottom + x + 16, cells.second);
  }
  sse2::MosaicPairs(top + x, bottom + x, n - x);
}

// Four 8 x 8 cells as in the SSE2 kernel, two to a vector; each 128-bit half
// works as the SSE2 kernel's vectors do.
KQ_AVX2 void Mosaic8Quad(uint16_t* first, size_t pitch) {
  const __m256i greenBits = _mm256_set1_epi16(0x07F8);
  const __m256i blueField = _mm256_set1_epi16(0x1F);
  const __m256i ones = _mm256_set1_epi16(1);
  __m256i r0 = _mm256_setzero_si256(), g0 = r0, b0 = r0, r1 = r0, g1 = r0, b1 = r0;
  // Not unrolled: unrolled, the sums are reassociated over all sixteen loads
  // at once, which spills vectors to the stack.
#pragma GCC unroll 1
  for (size_t y = 0; y < 8; ++y) {
    const __m256i a = Load(first + y * pitch), b = Load(first + y * pitch + 16);
    r0 = _mm256_add_epi16(r0, _mm256_srli_epi16(a, 8));
    r1 = _mm256_add_epi16(r1, _mm256_srli_epi16(b, 8));
    g0 = _mm256_add_epi16(g0, _mm256_and_si256(a, greenBits));
    g1 = _mm256_add_epi16(g1, _mm256_and_si256(b, greenBits));
    b0 = _mm256_add_epi16(b0, _mm256_and_si256(a, blueField));
    b1 = _mm256_add_epi16(b1, _mm256_and_si256(b, blueField));
  }
  // Cells 0 and 2 in the low halves, 1 and 3 in the high ones.
  const auto totals = [&](__m256i c0, __m256i c1) KQ_AVX2 {
    const __m256i halves =
        _mm256_madd_epi16(_mm256_packs_epi32(_mm256_madd_epi16(c0, ones), _mm256_madd_epi16(c1, ones)), ones);
    return _mm256_add_epi32(halves, _mm256_srli_epi64(halves, 32));
  };
  const __m256i red = totals(r0, r1), green = totals(g0, g1), blue = totals(b0, b1);
  // Shifted into place rather than masked: constants held across the loop spill.
  const __m256i colour =
      _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi32(_mm256_srli_epi32(red, 9), 11),
                                      _mm256_slli_epi32(_mm256_srli_epi32(green, 11), 5)),
                      _mm256_srli_epi32(blue, 6));
  const __m256i spread = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(colour, 0), 0);
  const __m256i cells01 = _mm256_unpacklo_epi64(spread, spread), cells23 = _mm256_unpackhi_epi64(spread, spread);
#pragma GCC unroll 8
  for (size_t y = 0; y < 8; ++y) {
    Store(first + y * pitch, cells01);
    Store(first + y * pitch + 16, cells23);
  }
}

KQ_AVX2 void Mosaic8(uint16_t* first, size_t pitch, size_t n) {
  size_t x = 0;
  for (; x + 32 <= n; x += 32) Mosaic8Quad(first + x, pitch);
  sse2::Mosaic8(first + x, pitch, n - x);
}

// Eight rows of 16 pixels, named rather than an array, so that they stay in
// registers (GCC for 64-bit Windows does not realign the stack for spills).
struct Block {
  __m256i r0, r1, r2, r3, r4, r5, r6, r7;
};

// Each 128-bit half of the block is an 8 x 8 block; both are turned at once.
KQ_AVX2 inline void Transpose2x8x8(Block& b) {
  const __m256i t0 = _mm256_unpacklo_epi16(b.r0, b.r1), t1 = _mm256_unpackhi_epi16(b.r0, b.r1);
  const __m256i t2 = _mm256_unpacklo_epi16(b.r2, b.r3), t3 = _mm256_unpackhi_epi16(b.r2, b.r3);
  const __m256i t4 = _mm256_unpacklo_epi16(b.r4, b.r5), t5 = _mm256_unpackhi_epi16(b.r4, b.r5);
  const __m256i t6 = _mm256_unpacklo_epi16(b.r6, b.r7), t7 = _mm256_unpackhi_epi16(b.r6, b.r7);
  const __m256i u0 = _mm256_unpacklo_epi32(t0, t2), u1 = _mm256_unpackhi_epi32(t0, t2);
  const __m256i u2 = _mm256_unpacklo_epi32(t1, t3), u3 = _mm256_unpackhi_epi32(t1, t3);
  const __m256i u4 = _mm256_unpacklo_epi32(t4, t6), u5 = _mm256_unpackhi_epi32(t4, t6);
  const __m256i u6 = _mm256_unpacklo_epi32(t5, t7), u7 = _mm256_unpackhi_epi32(t5, t7);
  b.r0 = _mm256_unpacklo_epi64(u0, u4);
  b.r1 = _mm256_unpackhi_epi64(u0, u4);
  b.r2 = _mm256_unpacklo_epi64(u1, u5);
  b.r3 = _mm256_unpackhi_epi64(u1, u5);
  b.r4 = _mm256_unpacklo_epi64(u2, u6);
  b.r5 = _mm256_unpackhi_epi64(u2, u6);
  b.r6 = _mm256_unpacklo_epi64(u3, u7);
  b.r7 = _mm256_unpackhi_epi64(u3, u7);
}

enum class Shade { kNone, kUp, kDown };

// As in the SSE2 tiles: what the inner loops test is a template parameter.
template <Shade kShade, bool kKeyed, bool kDown>
KQ_AVX2 int64_t Tiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1, int64_t y0,
                      int64_t y1, const Look& look) {
  const __m256i key = _mm256_set1_epi16(static_cast<short>(look.key));
  const simd::Steps256 step = simd::BrightnessStep256(look.delta);
  const int64_t right = 8 * s.xPitch;  // from a column to the one eight to its right, in bytes
  int64_t x = x0;
  for (; x + 16 <= x1; x += 16) {
    for (int64_t y = y0; y < y1; y += 8) {
      const uint16_t* first = origin + static_cast<size_t>(y - y0) * pitch + (x - x0);
      // Upward columns take the rows in reverse, so each column comes out in memory order.
      const auto row = [&](int r) KQ_AVX2 { return Load(first + (kDown ? r : 7 - r) * pitch); };
      Block b{row(0), row(1), row(2), row(3), row(4), row(5), row(6), row(7)};
      Transpose2x8x8(b);
      auto* column = reinterpret_cast<uint8_t*>(s.At(x, kDown ? y : y + 7));
      const auto emit = [&](__m256i v) KQ_AVX2 {
        auto* left = reinterpret_cast<__m128i*>(column);
        auto* farther = reinterpret_cast<__m128i*>(column + right);
        __m256i out = v;
        if constexpr (kShade == Shade::kUp) out = simd::Brighten256<true>(v, step);
        if constexpr (kShade == Shade::kDown) out = simd::Brighten256<false>(v, step);
        if constexpr (kKeyed) {
          const __m256i old =
              _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(left)), _mm_loadu_si128(farther), 1);
          out = _mm256_blendv_epi8(out, old, _mm256_cmpeq_epi16(v, key));
        }
        _mm_storeu_si128(left, _mm256_castsi256_si128(out));
        _mm_storeu_si128(farther, _mm256_extracti128_si256(out, 1));
        column += s.xPitch;
      };
      emit(b.r0);
      emit(b.r1);
      emit(b.r2);
      emit(b.r3);
      emit(b.r4);
      emit(b.r5);
      emit(b.r6);
      emit(b.r7);
    }
  }
  return x;
}

template <Shade kShade>
KQ_AVX2 int64_t ShadedTiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1,
                            int64_t y0, int64_t y1, const Look& look) {
  const bool down = s.yPitch == 2;
  if (look.keyed) {
    // Keyed and brightened upwards, the block, the key and the steps outnumber
    // the registers and spill: the SSE2 tiles draw those.
    if constexpr (kShade == Shade::kUp) {
      return x0;
    } else {
      return down ? Tiles<kShade, true, true>(s, origin, pitch, x0, x1, y0, y1, look)
                  : Tiles<kShade, true, false>(s, origin, pitch, x0, x1, y0, y1, look);
    }
  }
  return down ? Tiles<kShade, false, true>(s, origin, pitch, x0, x1, y0, y1, look)
              : Tiles<kShade, false, false>(s, origin, pitch, x0, x1, y0, y1, look);
}

KQ_AVX2 int64_t DrawColumnTiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1,
                                int64_t y0, int64_t y1, const Look& look) {
  int64_t x = x0;
  if (!look.bright) {
    x = ShadedTiles<Shade::kNone>(s, origin, pitch, x0, x1, y0, y1, look);
  } else if (look.delta >= 0) {
    x = ShadedTiles<Shade::kUp>(s, origin, pitch, x0, x1, y0, y1, look);
  } else {
    x = ShadedTiles<Shade::kDown>(s, origin, pitch, x0, x1, y0, y1, look);
  }
  return sse2::DrawColumnTiles(s, origin + (x - x0), pitch, x, x1, y0, y1, look);
}

}  // namespace

RowKernels Avx2Kernels() {
  RowKernels k = Sse2Kernels();
  k.copyKeyed16 = CopyKeyed16;
  k.brighten16 = Brighten16;
  k.bgr24To565 = Bgr24To565;
  k.sumColumns = SumColumns;
  k.mosaicPairs = MosaicPairs;
  k.mosaic8 = Mosaic8;
  k.drawColumnTiles = DrawColumnTiles;
  return k;
}

}  // namespace kqlib
