// The SSE2 row kernels, the x86-64 baseline: eight pixels at a time.
#include <emmintrin.h>

#include "portable_rows.h"
#include "row_kernels.h"
#include "sse2_kernels.h"
#include "sse2_pixels.h"

namespace kqlib {

namespace {

using simd::Brighten;
using simd::Load;
using simd::Select;
using simd::Store;

// Sixteen pixels whose key lanes keep dst: pairs of vectors without key are
// stored without reading dst, pairs of key are skipped.
inline void CopyKeyedPairBits(uint16_t* dst, __m128i a, __m128i b, __m128i ka, __m128i kb, int keys) {
  if (keys == 0xFFFF) return;
  if (keys == 0) {
    Store(dst, a);
    Store(dst + 8, b);
    return;
  }
  Store(dst, Select(ka, Load(dst), a));
  Store(dst + 8, Select(kb, Load(dst + 8), b));
}

inline void CopyKeyedPair(uint16_t* dst, __m128i a, __m128i b, __m128i k) {
  const __m128i ka = _mm_cmpeq_epi16(a, k), kb = _mm_cmpeq_epi16(b, k);
  CopyKeyedPairBits(dst, a, b, ka, kb, _mm_movemask_epi8(_mm_packs_epi16(ka, kb)));
}

// Sprites are mostly long runs of key or of picture. Runs of picture are
// stored 32 pixels at a time behind one branch, which the loop's instructions
// are bounded by; the rest goes sixteen at a time, and only pixels where key
// and picture meet blend. n is a multiple of 16.
inline void CopyKeyedPairs(uint16_t* dst, const uint16_t* src, size_t n, __m128i k) {
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    const __m128i a = Load(src + i), b = Load(src + i + 8), c = Load(src + i + 16), d = Load(src + i + 24);
    const __m128i ka = _mm_cmpeq_epi16(a, k), kb = _mm_cmpeq_epi16(b, k);
    const __m128i kc = _mm_cmpeq_epi16(c, k), kd = _mm_cmpeq_epi16(d, k);
    const int lo = _mm_movemask_epi8(_mm_packs_epi16(ka, kb)), hi = _mm_movemask_epi8(_mm_packs_epi16(kc, kd));
    if ((lo | hi) == 0) {
      Store(dst + i, a);
      Store(dst + i + 8, b);
      Store(dst + i + 16, c);
      Store(dst + i + 24, d);
      continue;
    }
    CopyKeyedPairBits(dst + i, a, b, ka, kb, lo);
    CopyKeyedPairBits(dst + i + 16, c, d, kc, kd, hi);
  }
  if (i < n) CopyKeyedPair(dst + i, Load(src + i), Load(src + i + 8), k);
}

// Eight pixels whose key lanes keep dst.
inline __m128i KeyedVector(const uint16_t* dst, const uint16_t* src, __m128i k) {
  const __m128i s = Load(src);
  return Select(_mm_cmpeq_epi16(s, k), Load(dst), s);
}

inline void CopyKeyedRow(uint16_t* dst, const uint16_t* src, size_t n, __m128i k, uint16_t key) {
  if (n < 8) {
    portable::CopyKeyed16(dst, src, n, key);
    return;
  }
  // The last vector ends at n and may overlap the ones before it. It reads dst
  // before they write it, so that its load does not wait on their stores; the
  // pixels they share come out the same from either.
  const __m128i last = KeyedVector(dst + n - 8, src + n - 8, k);
  if (n <= 64) {
    // Narrow sprites change between key and picture every few groups: one
    // decision per 16 pixels pays (blending throughout was slower), one per 32 does not.
    size_t i = 0;
    for (; i + 16 < n; i += 16) CopyKeyedPair(dst + i, Load(src + i), Load(src + i + 8), k);
    for (; i + 8 < n; i += 8) Store(dst + i, KeyedVector(dst + i, src + i, k));
  } else {
    const size_t whole = n / 16 * 16;
    CopyKeyedPairs(dst, src, whole, k);
    if (n - whole > 8) Store(dst + whole, KeyedVector(dst + whole, src + whole, k));
  }
  Store(dst + n - 8, last);
}

void CopyKeyed16(const Rect16& rect, uint16_t key) {
  const Rect16 r = rect;  // in registers: vector stores may alias anything
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  for (size_t y = 0; y < r.rows; ++y) CopyKeyedRow(r.dst + y * r.dstPitch, r.src + y * r.srcPitch, r.n, k, key);
}

void Semi16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask) {
  const __m128i keepDst = _mm_set1_epi16(static_cast<short>(0x9492));
  const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
  size_t i = 0;
  for (; i + 8 <= n; i += 8)
    Store(dst + i, _mm_or_si128(_mm_and_si128(Load(dst + i), keepDst), _mm_and_si128(Load(src + i), m)));
  portable::Semi16(dst + i, src + i, n - i, mask);
}

void SemiKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask, uint16_t key) {
  const __m128i keepDst = _mm_set1_epi16(static_cast<short>(0x9492));
  const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i s = Load(src + i);
    const __m128i d = Load(dst + i);
    const __m128i merged = _mm_or_si128(_mm_and_si128(d, keepDst), _mm_and_si128(s, m));
    Store(dst + i, Select(_mm_cmpeq_epi16(s, k), d, merged));
  }
  portable::SemiKeyed16(dst + i, src + i, n - i, mask, key);
}

void Index8(const Rect8To16& rect, const uint16_t* table) {
  const Rect8To16 r = rect;  // in registers: vector stores may alias anything
  for (size_t y = 0; y < r.rows; ++y) {
    uint16_t* dst = r.dst + y * r.dstPitch;
    const uint8_t* src = r.src + y * r.srcPitch;
    if (r.n < 8) {
      portable::Index8(dst, src, r.n, table);
      continue;
    }
    for (size_t i = 0; i < r.n; i += 8) {
      if (i + 8 > r.n) i = r.n - 8;  // the last step overlaps the one before it
      Store(dst + i, simd::Lookup8(src + i, table));
    }
  }
}

void Index8Keyed(const Rect8To16& rect, const uint16_t* table, uint16_t key) {
  const Rect8To16 r = rect;  // in registers: vector stores may alias anything
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  for (size_t y = 0; y < r.rows; ++y) {
    uint16_t* dst = r.dst + y * r.dstPitch;
    const uint8_t* src = r.src + y * r.srcPitch;
    if (r.n < 8) {
      portable::Index8Keyed(dst, src, r.n, table, key);
      continue;
    }
    for (size_t i = 0; i < r.n; i += 8) {
      if (i + 8 > r.n) i = r.n - 8;  // the last step overlaps the one before it
      const __m128i colours = simd::Lookup8(src + i, table);
      Store(dst + i, Select(_mm_cmpeq_epi16(colours, k), Load(dst + i), colours));
    }
  }
}

// Eight colours looked up from indices, where the lanes of isKey keep dst.
__attribute__((always_inline)) inline void StoreLookedUp(uint16_t* dst, const uint8_t* src, const uint16_t* table,
                                                         __m128i isKey) {
  Store(dst, Select(isKey, Load(dst), simd::Lookup8(src, table)));
}

// Key runs are found on the indices, sixteen at a time, before any lookup.
__attribute__((always_inline)) inline void SkipIndex16(uint16_t* dst, const uint8_t* src, const uint16_t* table,
                                                       __m128i k) {
  const __m128i isKey = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src)), k);
  const int keys = _mm_movemask_epi8(isKey);
  if (keys == 0xFFFF) return;
  if (keys == 0) {
    Store(dst, simd::Lookup8(src, table));
    Store(dst + 8, simd::Lookup8(src + 8, table));
    return;
  }
  if ((keys & 0xFF) != 0xFF) StoreLookedUp(dst, src, table, _mm_unpacklo_epi8(isKey, isKey));
  if ((keys >> 8) != 0xFF) StoreLookedUp(dst + 8, src + 8, table, _mm_unpackhi_epi8(isKey, isKey));
}

// Narrow sprites mix key and picture in almost every row, where branches
// cost more than blending throughout.
__attribute__((always_inline)) inline void BlendIndex16(uint16_t* dst, const uint8_t* src, const uint16_t* table,
                                                        __m128i k) {
  const __m128i isKey = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src)), k);
  StoreLookedUp(dst, src, table, _mm_unpacklo_epi8(isKey, isKey));
  StoreLookedUp(dst + 8, src + 8, table, _mm_unpackhi_epi8(isKey, isKey));
}

void Index8SkipIndex(const Rect8To16& rect, const uint16_t* table, uint8_t keyIndex) {
  const Rect8To16 r = rect;  // in registers: vector stores may alias anything
  const __m128i k = _mm_set1_epi8(static_cast<char>(keyIndex));
  for (size_t y = 0; y < r.rows; ++y) {
    uint16_t* dst = r.dst + y * r.dstPitch;
    const uint8_t* src = r.src + y * r.srcPitch;
    if (r.n < 16) {
      portable::Index8SkipIndex(dst, src, r.n, table, keyIndex);
      continue;
    }
    if (r.n < 32) {
      BlendIndex16(dst, src, table, k);
      if (r.n > 16) BlendIndex16(dst + r.n - 16, src + r.n - 16, table, k);
      continue;
    }
    size_t i = 0;
    for (; i + 16 <= r.n; i += 16) SkipIndex16(dst + i, src + i, table, k);
    // The last step ends at n, over pixels already drawn: drawing them again gives the same.
    if (i < r.n) SkipIndex16(dst + r.n - 16, src + r.n - 16, table, k);
  }
}

// Four pixels of three bytes from 16 loaded: 32-bit lane j holds the bytes
// from 3j on, blue lowest (SSE2 has no byte shuffle).
inline __m128i SpreadPixels(__m128i x) {
  return _mm_unpacklo_epi64(_mm_unpacklo_epi32(x, _mm_srli_si128(x, 3)),
                            _mm_unpacklo_epi32(_mm_srli_si128(x, 6), _mm_srli_si128(x, 9)));
}

// RGB565 of the pixels in 32-bit lanes, sign-extended so that packing keeps them.
inline __m128i Pack565(__m128i v) {
  const __m128i red = _mm_and_si128(_mm_srli_epi32(v, 8), _mm_set1_epi32(0xF800));
  const __m128i green = _mm_and_si128(_mm_srli_epi32(v, 5), _mm_set1_epi32(0x07E0));
  const __m128i blue = _mm_and_si128(_mm_srli_epi32(v, 3), _mm_set1_epi32(0x1F));
  return _mm_srai_epi32(_mm_slli_epi32(_mm_or_si128(_mm_or_si128(red, green), blue), 16), 16);
}

void Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n) {
  size_t i = 0;
  // Eight pixels from two loads, the second of which ends 4 bytes past them.
  for (; 3 * i + 28 <= 3 * n; i += 8) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 3 * i + 12));
    Store(dst + i, _mm_packs_epi32(Pack565(SpreadPixels(a)), Pack565(SpreadPixels(b))));
  }
  portable::Bgr24To565(dst + i, src + 3 * i, n - i);
}

template <bool kUp, bool kKeyed>
void BrightenRun(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, uint16_t key) {
  const simd::Steps128 step = simd::BrightnessStep(delta);
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i s = Load(src + i);
    const __m128i bright = Brighten<kUp>(s, step);
    Store(dst + i, kKeyed ? Select(_mm_cmpeq_epi16(s, k), Load(dst + i), bright) : bright);
  }
  portable::Brighten16(dst + i, src + i, n - i, delta, kKeyed, key);
}

void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key) {
  if (delta >= 0) {
    keyed ? BrightenRun<true, true>(dst, src, n, delta, key) : BrightenRun<true, false>(dst, src, n, delta, key);
  } else {
    keyed ? BrightenRun<false, true>(dst, src, n, delta, key) : BrightenRun<false, false>(dst, src, n, delta, key);
  }
}

void SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                uint16_t* blue) {
  const __m128i lowByte = _mm_set1_epi16(0xFF);
  const __m128i blueField = _mm_set1_epi16(0xF8);
  size_t x = 0;
  for (; x + 8 <= n; x += 8) {
    __m128i r = _mm_setzero_si128(), g = r, b = r;
    const uint16_t* p = first + x;
    for (size_t y = 0; y < rows; ++y, p += pitch) {
      const __m128i v = Load(p);
      r = _mm_add_epi16(r, _mm_srli_epi16(v, 8));
      g = _mm_add_epi16(g, _mm_and_si128(_mm_srli_epi16(v, 3), lowByte));
      b = _mm_add_epi16(b, _mm_and_si128(_mm_slli_epi16(v, 3), blueField));
    }
    Store(red + x, r);
    Store(green + x, g);
    Store(blue + x, b);
  }
  portable::SumColumns(first + x, pitch, rows, n - x, red + x, green + x, blue + x);
}

// Two 8 x 8 cells, one vector of each row per cell. Eight rows of a field
// fit 16 bits (green is summed unshifted, as 8 x its 8-bit value); the
// cells' totals come from pairwise sums, which fit 16 bits once, then 32.
void Mosaic8Pair(uint16_t* first, size_t pitch) {
  const __m128i greenBits = _mm_set1_epi16(0x07F8);
  const __m128i blueField = _mm_set1_epi16(0x1F);
  const __m128i ones = _mm_set1_epi16(1);
  __m128i r0 = _mm_setzero_si128(), g0 = r0, b0 = r0, r1 = r0, g1 = r0, b1 = r0;
#pragma GCC unroll 8
  for (size_t y = 0; y < 8; ++y) {
    const __m128i a = Load(first + y * pitch), b = Load(first + y * pitch + 8);
    r0 = _mm_add_epi16(r0, _mm_srli_epi16(a, 8));
    r1 = _mm_add_epi16(r1, _mm_srli_epi16(b, 8));
    g0 = _mm_add_epi16(g0, _mm_and_si128(a, greenBits));
    g1 = _mm_add_epi16(g1, _mm_and_si128(b, greenBits));
    b0 = _mm_add_epi16(b0, _mm_and_si128(a, blueField));
    b1 = _mm_add_epi16(b1, _mm_and_si128(b, blueField));
  }
  // 32-bit lanes of two halves of cell 0, then two of cell 1; then the
  // cells' totals in lanes 0 and 2.
  const auto totals = [&](__m128i c0, __m128i c1) {
    const __m128i halves = _mm_madd_epi16(_mm_packs_epi32(_mm_madd_epi16(c0, ones), _mm_madd_epi16(c1, ones)), ones);
    return _mm_add_epi32(halves, _mm_srli_epi64(halves, 32));
  };
  const __m128i red = totals(r0, r1), green = totals(g0, g1), blue = totals(b0, b1);
  // As in portable::Mosaic8, with green's sum 8 times as large.
  const __m128i colour = _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_slli_epi32(red, 2), _mm_set1_epi32(0xF800)),
                                                   _mm_and_si128(_mm_srli_epi32(green, 6), _mm_set1_epi32(0x07E0))),
                                      _mm_srli_epi32(blue, 6));
  const __m128i spread = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0), 0);
  const __m128i cell0 = _mm_unpacklo_epi64(spread, spread), cell1 = _mm_unpackhi_epi64(spread, spread);
#pragma GCC unroll 8
  for (size_t y = 0; y < 8; ++y) {
    Store(first + y * pitch, cell0);
    Store(first + y * pitch + 8, cell1);
  }
}

enum class Shade { kNone, kUp, kDown };

// Everything a tile's inner loops test is a template parameter, so that the
// block stays in registers and the loops unroll.
template <Shade kShade, bool kKeyed, bool kDown>
int64_t Tiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1, int64_t y0, int64_t y1,
              const Look& look) {
  const __m128i key = _mm_set1_epi16(static_cast<short>(look.key));
  const simd::Steps128 step = simd::BrightnessStep(look.delta);
  int64_t x = x0;
  for (; x + 8 <= x1; x += 8) {
    for (int64_t y = y0; y < y1; y += 8) {
      // Upward columns take the rows in reverse, so each column comes out in memory order.
      __m128i block[8];
      const uint16_t* first = origin + static_cast<size_t>(y - y0) * pitch + (x - x0);
#pragma GCC unroll 8
      for (int r = 0; r < 8; ++r) block[kDown ? r : 7 - r] = Load(first + r * pitch);
      simd::Transpose8x8(block);
      auto* column = reinterpret_cast<uint8_t*>(s.At(x, kDown ? y : y + 7));
#pragma GCC unroll 8
      for (int c = 0; c < 8; ++c, column += s.xPitch) {
        auto* d = reinterpret_cast<uint16_t*>(column);
        const __m128i v = block[c];
        __m128i out = v;
        if constexpr (kShade == Shade::kUp) out = Brighten<true>(v, step);
        if constexpr (kShade == Shade::kDown) out = Brighten<false>(v, step);
        if constexpr (kKeyed) out = Select(_mm_cmpeq_epi16(v, key), Load(d), out);
        Store(d, out);
      }
    }
  }
  return x;
}

template <Shade kShade>
int64_t ShadedTiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1, int64_t y0,
                    int64_t y1, const Look& look) {
  const bool down = s.yPitch == 2;
  if (look.keyed) {
    return down ? Tiles<kShade, true, true>(s, origin, pitch, x0, x1, y0, y1, look)
                : Tiles<kShade, true, false>(s, origin, pitch, x0, x1, y0, y1, look);
  }
  return down ? Tiles<kShade, false, true>(s, origin, pitch, x0, x1, y0, y1, look)
              : Tiles<kShade, false, false>(s, origin, pitch, x0, x1, y0, y1, look);
}

}  // namespace

namespace sse2 {

void MosaicPairs(uint16_t* top, uint16_t* bottom, size_t n) {
  size_t x = 0;
  for (; x + 16 <= n; x += 16) {
    const simd::Cells cells =
        simd::MosaicCells(Load(top + x), Load(top + x + 8), Load(bottom + x), Load(bottom + x + 8));
    Store(top + x, cells.first);
    Store(top + x + 8, cells.second);
    Store(bottom + x, cells.first);
    Store(bottom + x + 8, cells.second);
  }
  portable::MosaicPairs(top + x, bottom + x, n - x);
}

void Mosaic8(uint16_t* first, size_t pitch, size_t n) {
  size_t x = 0;
  for (; x + 16 <= n; x += 16) Mosaic8Pair(first + x, pitch);
  portable::Mosaic8(first + x, pitch, n - x);
}

// 8 x 8 tiles, each turned so that a display column is one store.
int64_t DrawColumnTiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1, int64_t y0,
                        int64_t y1, const Look& look) {
  if (!look.bright) return ShadedTiles<Shade::kNone>(s, origin, pitch, x0, x1, y0, y1, look);
  if (look.delta >= 0) return ShadedTiles<Shade::kUp>(s, origin, pitch, x0, x1, y0, y1, look);
  return ShadedTiles<Shade::kDown>(s, origin, pitch, x0, x1, y0, y1, look);
}

}  // namespace sse2

RowKernels Sse2Kernels() {
  RowKernels k = PortableKernels();
  k.copyKeyed16 = CopyKeyed16;
  k.semi16 = Semi16;
  k.semiKeyed16 = SemiKeyed16;
  k.index8 = Index8;
  k.index8Keyed = Index8Keyed;
  k.index8SkipIndex = Index8SkipIndex;
  k.brighten16 = Brighten16;
  k.bgr24To565 = Bgr24To565;
  k.sumColumns = SumColumns;
  k.mosaicPairs = sse2::MosaicPairs;
  k.mosaic8 = sse2::Mosaic8;
  k.drawColumnTiles = sse2::DrawColumnTiles;
  return k;
}

}  // namespace kqlib
