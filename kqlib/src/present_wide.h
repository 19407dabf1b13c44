// Presentation on rotated display memory with AVX2, called only when the processor has it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "present_internal.h"

namespace kqlib::avx2 {

// Draws 16 x 8 tiles of display columns [x0, x1) and rows [y0, y1) (a multiple
// of 8 rows) onto a display whose y pitch is +-2 bytes; `origin` is the pixel
// shown at (x0, y0), rows `pitch` pixels apart. Returns the first column it did not draw.
int64_t DrawColumnTiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1, int64_t y0,
                        int64_t y1, const Look& look);

}  // namespace kqlib::avx2
