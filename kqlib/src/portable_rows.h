// The portable row loops: the reference the vector versions must match,
// and what those versions use for the last pixels of a row.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kqlib.h"

namespace kqlib::portable {

// Pixels equal to `key` are not written, so the destination shows through.
inline void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key) {
  for (size_t i = 0; i < n; ++i)
    if (src[i] != key) dst[i] = src[i];
}

// Combines with bit operations only, so nothing carries from one colour field into the next. The
// destination keeps just its 0x9492 bits, and `mask` picks the source bits laid over them.
inline void Semi16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask) {
  for (size_t i = 0; i < n; ++i) dst[i] = static_cast<uint16_t>((dst[i] & 0x9492) | (src[i] & mask));
}

// The key is compared with the whole source pixel, before `mask` removes bits from it.
inline void SemiKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask, uint16_t key) {
  for (size_t i = 0; i < n; ++i)
    if (src[i] != key) dst[i] = static_cast<uint16_t>((dst[i] & 0x9492) | (src[i] & mask));
}

// A byte cannot index past 255, so a table of 256 entries needs no range check.
inline void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table) {
  for (size_t i = 0; i < n; ++i) dst[i] = table[src[i]];
}

// Compares colours after the lookup, so every index that maps to `key` is skipped, however many
// there are.
inline void Index8Keyed(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t key) {
  for (size_t i = 0; i < n; ++i) {
    const uint16_t colour = table[src[i]];
    if (colour != key) dst[i] = colour;
  }
}

// Matches Index8Keyed only if `keyIndex` is the one index with the key colour. The negative
// results of CurrentKeyIndex must not get here: -1 cast to a byte would skip index 255.
inline void Index8SkipIndex(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint8_t keyIndex) {
  for (size_t i = 0; i < n; ++i)
    if (src[i] != keyIndex) dst[i] = table[src[i]];
}

// The key is tested on the source value, so a pixel that brightens into the key colour is still
// written.
inline void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key) {
  for (size_t i = 0; i < n; ++i)
    if (!keyed || src[i] != key) dst[i] = CKQBitmapProc::SetPixelValue(src[i], delta);
}

// Keeps the top 5, 6 and 5 bits: bytes 0x10, 0x20, 0x30 give 0x3000 | 0x0100 | 0x0002 = 0x3102.
inline void Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n) {
  for (size_t i = 0; i < n; ++i)
    dst[i] = static_cast<uint16_t>(((src[3 * i + 2] & 0xF8) << 8) | ((src[3 * i + 1] & 0xFC) << 3) | (src[3 * i] >> 3));
}

inline void SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                uint16_t* blue) {
  for (size_t x = 0; x < n; ++x) {
    uint32_t r = 0, g = 0, b = 0;
    const uint16_t* p = first + x;
    for (size_t y = 0; y < rows; ++y, p += pitch) {
      r += (*p >> 8) & 0xFF;
      g += (*p >> 3) & 0xFF;
      b += (*p & 0x1F) * 8;
    }
    // The narrowing loses nothing up to 257 rows, as 257 x 255 is 65535.
    red[x] = static_cast<uint16_t>(r);
    green[x] = static_cast<uint16_t>(g);
    blue[x] = static_cast<uint16_t>(b);
  }
}

inline void MosaicPairs(uint16_t* top, uint16_t* bottom, size_t n) {
  for (size_t x = 0; x + 2 <= n; x += 2) {
    // All four pixels are copied first because the cell is overwritten in place. The loop
    // condition leaves an odd last column alone.
    const uint16_t p[4] = {top[x], top[x + 1], bottom[x], bottom[x + 1]};
    uint32_t r = 0, g = 0, b = 0;
    for (uint16_t v : p) {
      r += (v >> 8) & 0xFF;
      g += (v >> 3) & 0xFF;
      b += (v & 0x1F) * 8;
    }
    const uint16_t colour = CKQBitmapProc::KQ24RGB16Short((r / 4) | (g / 4) << 8 | (b / 4) << 16, 6);
    top[x] = top[x + 1] = bottom[x] = bottom[x + 1] = colour;
  }
}

// An 8 x 8 cell's sums over eight rows fit 16 bits, and its fields come
// straight from them: red is sumR / 64 >> 3, green sumG / 64 >> 2 and blue,
// summed on its 5-bit scale, sumB / 64.
inline void Mosaic8(uint16_t* first, size_t pitch, size_t n) {
  for (size_t x = 0; x + 8 <= n; x += 8) {
    uint32_t r = 0, g = 0, b = 0;
    for (size_t y = 0; y < 8; ++y) {
      for (size_t i = 0; i < 8; ++i) {
        const uint16_t v = first[y * pitch + x + i];
        r += v >> 8;
        g += (v >> 3) & 0xFF;
        b += v & 0x1F;
      }
    }
    // A cell of 0xFFFF sums to 16320, 16320 and 1984, which shift to 31, 63 and 31 and so give
    // 0xFFFF back.
    const auto colour = static_cast<uint16_t>((r >> 9) << 11 | (g >> 8) << 5 | b >> 6);
    for (size_t y = 0; y < 8; ++y)
      for (size_t i = 0; i < 8; ++i) first[y * pitch + x + i] = colour;
  }
}

}  // namespace kqlib::portable
