// SSE2 is the x86-64 baseline; other processors take the portable loops.
#include "pixel_rows.h"

#include <cstring>

#include "kqlib.h"
#include "simd_pixels.h"

namespace kqlib::rows {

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
  size_t i = 0;
#if defined(__SSE2__)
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
#endif
  for (; i < n; ++i)
    if (src[i] != key) dst[i] = src[i];
}

void Semi16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i keepDst = _mm_set1_epi16(static_cast<short>(0x9492));
  const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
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
  for (; i + 8 <= n; i += 8) {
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
  for (size_t i = 0; i < n; ++i) dst[i] = table[src[i]];
}

void Index8Keyed(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t key) {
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
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i d = _mm_set1_epi16(delta);
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  if (keyed) {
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

}  // namespace kqlib::rows
