// The library-wide current palette, read by every 8-bit drawing path.
#pragma once

#include <cstdint>

#include "kqlib.h"

namespace kqlib {

_KQPALETTE*& CurrentPalette();

// The palette's colours copied into a table of 256, in which indices at or
// beyond its count (all of them, for a palette without entries) are 0x0000,
// followed by one entry of padding that wide lookups may read.
using PaletteScratch = uint16_t[257];
const uint16_t* PaletteTable(const _KQPALETTE* palette, PaletteScratch& scratch);

}  // namespace kqlib
