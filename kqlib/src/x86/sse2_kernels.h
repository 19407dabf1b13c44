// The SSE2 kernels that the wider units fall back to for what is left over.
#pragma once

#include <cstddef>
#include <cstdint>

#include "present_internal.h"

namespace kqlib::sse2 {

void MosaicPairs(uint16_t* top, uint16_t* bottom, size_t n);
void Mosaic8(uint16_t* first, size_t pitch, size_t n);
int64_t DrawColumnTiles(const Surface& s, const uint16_t* origin, size_t pitch, int64_t x0, int64_t x1, int64_t y0,
                        int64_t y1, const Look& look);

}  // namespace kqlib::sse2
