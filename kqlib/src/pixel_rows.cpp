// SSE2 is the x86-64 baseline; other processors take the portable loops.
#include "pixel_rows.h"

#include <cstring>

#include "kqlib.h"
#include "pixel_rows_wide.h"
#include "simd_level.h"
#include "simd_pixels.h"

namespace kqlib::rows {

namespace {
inline bool Sse2() { return ActiveSimdLevel() >= SimdLevel::kSse2; }
inline bool Avx2() { return ActiveSimdLevel() >= SimdLevel::kAvx2; }
inline bool Avx512() { return ActiveSimdLevel() >= SimdLevel::kAvx512; }
}  // namespace

#if defined(__SSE2__)
using kqlib::simd::Brighten;
using kqlib::simd::Load;
using kqlib::simd::Select;
using kqlib::simd::Store;
#endif

void Copy16(uint16_t* dst, const uint16_t* src, size_t n) {
  if (dst != src) std::memcpy(dst, src, n * 2);
}

void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key) {
#if defined(__x86_64__)
  if (Avx512()) return avx512::CopyKeyed16(dst, src, n, key);
  if (Avx2()) return avx2::CopyKeyed16(dst, src, n, key);
#endif
  size_t i = 0;
#if defined(__SSE2__)
  if (Sse2()) {
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    for (; i + 8 <= n; i += 8) {
      const __m128i s = Load(src + i);
      const __m128i isKey = _mm_cmpeq_epi16(s, k);
      const int bits = _mm_movemask_epi8(isKey);
      if (bits == 0xFFFF) continue;
      if (bits == 0) {
        Store(dst + i, s);
      } else {
        Store(dst + i, Select(isKey, Load(dst + i), s));
      }
    }
  }
#endif
  for (; i < n; ++i)
    if (src[i] != key) dst[i] = src[i];
}

void Semi16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i keepDst = _mm_set1_epi16(static_cast<short>(0x9492));
  const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
  if (Sse2())
    for (; i + 8 <= n; i += 8)
      Store(dst + i, _mm_or_si128(_mm_and_si128(Load(dst + i), keepDst), _mm_and_si128(Load(src + i), m)));
#endif
  for (; i < n; ++i) dst[i] = static_cast<uint16_t>((dst[i] & 0x9492) | (src[i] & mask));
}

void SemiKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask, uint16_t key) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i keepDst = _mm_set1_epi16(static_cast<short>(0x9492));
  const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  for (; Sse2() && i + 8 <= n; i += 8) {
    const __m128i s = Load(src + i);
    const __m128i d = Load(dst + i);
    const __m128i merged = _mm_or_si128(_mm_and_si128(d, keepDst), _mm_and_si128(s, m));
    Store(dst + i, Select(_mm_cmpeq_epi16(s, k), d, merged));
  }
#endif
  for (; i < n; ++i)
    if (src[i] != key) dst[i] = static_cast<uint16_t>((dst[i] & 0x9492) | (src[i] & mask));
}

void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table) {
#if defined(__x86_64__)
  if (Avx512()) return avx512::Index8(dst, src, n, table, false, 0);
  if (Avx2()) return avx2::Index8(dst, src, n, table, false, 0);
#endif
  for (size_t i = 0; i < n; ++i) dst[i] = table[src[i]];
}

void Index8Keyed(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t key) {
#if defined(__x86_64__)
  if (Avx512()) return avx512::Index8(dst, src, n, table, true, key);
  if (Avx2()) return avx2::Index8(dst, src, n, table, true, key);
#endif
  for (size_t i = 0; i < n; ++i) {
    const uint16_t colour = table[src[i]];
    if (colour != key) dst[i] = colour;
  }
}

void SemiIndex8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t mask, int useKey,
                uint16_t key) {
  for (size_t i = 0; i < n; ++i) {
    const uint16_t colour = table[src[i]];
    if (useKey == 0 || colour != key) dst[i] = static_cast<uint16_t>((dst[i] & 0x9492) | (colour & mask));
  }
}

void Copy8Keyed(uint8_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t key) {
  for (size_t i = 0; i < n; ++i)
    if (table[src[i]] != key) dst[i] = src[i];
}

void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key) {
#if defined(__x86_64__)
  if (Avx2()) return avx2::Brighten16(dst, src, n, delta, keyed, key);
#endif
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i d = _mm_set1_epi16(delta);
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  if (!Sse2()) {
  } else if (keyed) {
    for (; i + 8 <= n; i += 8) {
      const __m128i s = Load(src + i);
      Store(dst + i, Select(_mm_cmpeq_epi16(s, k), Load(dst + i), Brighten(s, d)));
    }
  } else {
    for (; i + 8 <= n; i += 8) Store(dst + i, Brighten(Load(src + i), d));
  }
#endif
  for (; i < n; ++i)
    if (!keyed || src[i] != key) dst[i] = CKQBitmapProc::SetPixelValue(src[i], delta);
}

void Fill16(uint16_t* dst, size_t n, uint16_t colour) {
  for (size_t i = 0; i < n; ++i) dst[i] = colour;
}

void Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n) {
  size_t i = 0;
#if defined(__x86_64__)
  if (Avx2()) i = avx2::Bgr24To565(dst, src, n);
#endif
  for (; i < n; ++i)
    dst[i] = static_cast<uint16_t>(((src[3 * i + 2] & 0xF8) << 8) | ((src[3 * i + 1] & 0xFC) << 3) | (src[3 * i] >> 3));
}

void SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                uint16_t* blue) {
  size_t x = 0;
#if defined(__x86_64__)
  if (Avx2()) x = avx2::SumColumns(first, pitch, rows, n, red, green, blue);
#endif
#if defined(__SSE2__)
  const __m128i lowByte = _mm_set1_epi16(0xFF);
  const __m128i blueField = _mm_set1_epi16(0xF8);
  for (; Sse2() && x + 8 <= n; x += 8) {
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
#endif
  for (; x < n; ++x) {
    uint32_t r = 0, g = 0, b = 0;
    const uint16_t* p = first + x;
    for (size_t y = 0; y < rows; ++y, p += pitch) {
      r += (*p >> 8) & 0xFF;
      g += (*p >> 3) & 0xFF;
      b += (*p & 0x1F) * 8;
    }
    red[x] = static_cast<uint16_t>(r);
    green[x] = static_cast<uint16_t>(g);
    blue[x] = static_cast<uint16_t>(b);
  }
}

}  // namespace kqlib::rows
