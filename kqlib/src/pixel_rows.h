// Row kernels behind the blits, effects and presentation. Each does, for n
// pixels in order, exactly what the per-pixel rule says; dst may equal src
// (in place) but must not otherwise overlap it. They run on the vector unit
// chosen once for the process (simd_level.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "row_kernels.h"
#include "simd_level.h"

namespace kqlib::rows {

inline void Copy16(uint16_t* dst, const uint16_t* src, size_t n) {
  if (dst != src) std::memcpy(dst, src, n * 2);
}
inline void CopyKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t key) {
  ActiveKernels().copyKeyed16(Rect16{dst, n, src, n, n, 1}, key);
}
inline void Semi16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask) {
  ActiveKernels().semi16(dst, src, n, mask);
}
inline void SemiKeyed16(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask, uint16_t key) {
  ActiveKernels().semiKeyed16(dst, src, n, mask, key);
}

// `table`: 256 colours (current_palette.h).
inline void Index8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table) {
  ActiveKernels().index8(Rect8To16{dst, n, src, n, n, 1}, table);
}
void SemiIndex8(uint16_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t mask, int useKey,
                uint16_t key);
void Copy8Keyed(uint8_t* dst, const uint8_t* src, size_t n, const uint16_t* table, uint16_t key);

// dst = SetPixelValue(src, delta); with `keyed`, pixels whose source equals key are left alone.
inline void Brighten16(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key) {
  ActiveKernels().brighten16(dst, src, n, delta, keyed, key);
}

void Fill16(uint16_t* dst, size_t n, uint16_t colour);

// Blue, green, red bytes to RGB565, truncated.
inline void Bgr24To565(uint16_t* dst, const uint8_t* src, size_t n) { ActiveKernels().bgr24To565(dst, src, n); }

// For n columns from `first` down `rows` rows of `pitch` pixels, the sums of
// (p >> 8) & 0xFF, (p >> 3) & 0xFF and (p & 0x1F) * 8; they must fit 16 bits.
inline void SumColumns(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                       uint16_t* blue) {
  ActiveKernels().sumColumns(first, pitch, rows, n, red, green, blue);
}

// The mosaic of 2 x 2 cells over two rows of n pixels (n even), in place:
// every pixel of a cell becomes the cell's average colour.
inline void MosaicPairs(uint16_t* top, uint16_t* bottom, size_t n) { ActiveKernels().mosaicPairs(top, bottom, n); }

// The mosaic of 8 x 8 cells over eight rows of n pixels (n a multiple of 8)
// from `first`, rows `pitch` pixels apart, in place.
inline void Mosaic8(uint16_t* first, size_t pitch, size_t n) { ActiveKernels().mosaic8(first, pitch, n); }

}  // namespace kqlib::rows
