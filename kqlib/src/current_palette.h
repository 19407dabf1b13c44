// The library-wide current palette, read by every 8-bit drawing path, and its
// translation table, built when the palette is set rather than on every draw.
#pragma once

#include <cstdint>

#include "kqlib.h"

namespace kqlib {

_KQPALETTE* CurrentPalette();
// Makes `palette` current (null for none) and takes its colours into the table.
void SetCurrentPalette(_KQPALETTE* palette);

// Which indices of the current table have the colour `key`: when exactly one
// does, keyed drawing can compare indices instead of colours.
constexpr int kNoIndexIsKey = -1;
constexpr int kSeveralIndicesAreKey = -2;

namespace detail {
struct PaletteState {
  _KQPALETTE* palette = nullptr;
  alignas(64) uint16_t table[256] = {};
  // The last key asked about and its answer; sprites keep to one key.
  int lastKey = -1;
  int lastKeyIndex = kNoIndexIsKey;
};
// Read on every 8-bit draw, so kept where a small blit reaches it without a call.
extern PaletteState currentPalette;
int FindKeyIndex(uint16_t key);
}  // namespace detail

// The current palette's colours as a table of 256, in which indices at or
// beyond its count (all of them, for a palette without entries) are 0x0000;
// null when no palette is current.
inline const uint16_t* CurrentPaletteTable() {
  return detail::currentPalette.palette == nullptr ? nullptr : detail::currentPalette.table;
}

inline int CurrentKeyIndex(uint16_t key) {
  const detail::PaletteState& current = detail::currentPalette;
  return current.lastKey == key ? current.lastKeyIndex : detail::FindKeyIndex(key);
}

}  // namespace kqlib
