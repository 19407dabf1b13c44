// The row kernels that stay the same on every vector unit.
#include "pixel_rows.h"

namespace kqlib::rows {

// Plain loops for palette sources and solid fills. Both keyed kernels compare the looked-up
// colour, not the index, with key, so different indices that share the key colour are all skipped.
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

void Fill16(uint16_t* dst, size_t n, uint16_t colour) {
  for (size_t i = 0; i < n; ++i) dst[i] = colour;
}

}  // namespace kqlib::rows
