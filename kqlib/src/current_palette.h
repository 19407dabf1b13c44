// The library-wide current palette, read by every 8-bit drawing path, and its
// translation table, built when the palette is set rather than on every draw.
#pragma once

#include <cstdint>

#include "kqlib.h"

namespace kqlib {

_KQPALETTE* CurrentPalette();
// Makes `palette` current (null for none) and takes its colours into the table.
void SetCurrentPalette(_KQPALETTE* palette);

// The current palette's colours as a table of 256, in which indices at or
// beyond its count (all of them, for a palette without entries) are 0x0000,
// followed by 32 entries of padding that wide lookups may read; null when no
// palette is current.
const uint16_t* CurrentPaletteTable();

// Which indices of the current table have the colour `key`: when exactly one
// does, keyed drawing can compare indices instead of colours.
constexpr int kNoIndexIsKey = -1;
constexpr int kSeveralIndicesAreKey = -2;
int CurrentKeyIndex(uint16_t key);

}  // namespace kqlib
