// The library-wide current palette, read by every 8-bit drawing path.
#pragma once

#include <cstdint>

#include "kqlib.h"

namespace kqlib {

_KQPALETTE*& CurrentPalette();

// The palette's colours as a table of 256: its own entries when it has all
// 256, otherwise a copy in `scratch` in which indices at or beyond its count
// (or all of them, for a palette without entries) are 0x0000.
const uint16_t* PaletteTable(const _KQPALETTE* palette, uint16_t (&scratch)[256]);

}  // namespace kqlib
