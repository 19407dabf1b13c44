// One vector unit's versions of the row kernels, gathered in a table that is
// filled once; pixel_rows.h calls through the table of the chosen unit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "present_internal.h"

namespace kqlib {

// `rows` rows of n pixels; row r starts at dst + r * dstPitch and at
// src + r * srcPitch (pitches in pixels). Handing a whole rectangle to one
// call keeps the cost of a small sprite down.
template <class Dst, class Src>
struct Rect {
  Dst* dst;
  size_t dstPitch;
  const Src* src;
  size_t srcPitch;
  size_t n;
  size_t rows;
};
using Rect16 = Rect<uint16_t, uint16_t>;
using Rect8To16 = Rect<uint16_t, uint8_t>;

struct RowKernels {
  void (*copyKeyed16)(const Rect16& r, uint16_t key);
  void (*semi16)(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask);
  void (*semiKeyed16)(uint16_t* dst, const uint16_t* src, size_t n, uint16_t mask, uint16_t key);
  // `table` holds 256 colours. The keyed forms skip pixels whose colour is
  // `key`, or whose index is `keyIndex`.
  void (*index8)(const Rect8To16& r, const uint16_t* table);
  void (*index8Keyed)(const Rect8To16& r, const uint16_t* table, uint16_t key);
  void (*index8SkipIndex)(const Rect8To16& r, const uint16_t* table, uint8_t keyIndex);
  void (*brighten16)(uint16_t* dst, const uint16_t* src, size_t n, int16_t delta, bool keyed, uint16_t key);
  void (*bgr24To565)(uint16_t* dst, const uint8_t* src, size_t n);
  void (*sumColumns)(const uint16_t* first, size_t pitch, size_t rows, size_t n, uint16_t* red, uint16_t* green,
                     uint16_t* blue);
  void (*mosaicPairs)(uint16_t* top, uint16_t* bottom, size_t n);
  void (*mosaic8)(uint16_t* first, size_t pitch, size_t n);
  // Draws whole tiles of display columns [x0, x1) and rows [y0, y1) (a
  // multiple of 8 rows) onto a display whose y pitch is +-2 bytes; `origin`
  // is the pixel shown at (x0, y0), rows `pitch` pixels apart. Returns the
  // first column it did not draw.
  int64_t (*drawColumnTiles)(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1,
                             int64_t y0, int64_t y1, const Look& look);
};

RowKernels PortableKernels();
#if defined(KQLIB_X86) || defined(KQLIB_WASM_SIMD128)
// Each starts from the unit below it and replaces what it does faster.
RowKernels Sse2Kernels();
#endif
#if defined(KQLIB_X86)
RowKernels Avx2Kernels();
RowKernels Avx512Kernels();
#endif

}  // namespace kqlib
