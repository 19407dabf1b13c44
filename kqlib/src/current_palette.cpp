/*
 * Keeps the one palette that 8-bit drawing uses, together with a 256-entry copy of its colours and
 * the last answer to a key search. Setting a palette rebuilds the copy and drops that answer; a
 * search runs when a key differs from the remembered one. The state is shared and has no lock, so
 * setting and drawing must not overlap between threads.
 */
#include "current_palette.h"

#include <cstring>

namespace kqlib {

namespace detail {

PaletteState currentPalette;

// Stops at the second match, since the exact count does not matter, and remembers the answer for
// CurrentKeyIndex.
int FindKeyIndex(uint16_t key) {
  int found = kNoIndexIsKey;
  for (int i = 0; i < 256; ++i) {
    if (currentPalette.table[i] != key) continue;
    if (found != kNoIndexIsKey) {
      found = kSeveralIndicesAreKey;
      break;
    }
    found = i;
  }
  currentPalette.lastKey = key;
  currentPalette.lastKeyIndex = found;
  return found;
}

}  // namespace detail

_KQPALETTE* CurrentPalette() { return detail::currentPalette.palette; }

// The colours are copied, so later changes to the entries show only after another call. The
// pointer is kept too, and the palette it replaces is not released.
void SetCurrentPalette(_KQPALETTE* palette) {
  detail::PaletteState& current = detail::currentPalette;
  current.palette = palette;
  // No 16-bit key equals -1, so the next query has to search the new table.
  current.lastKey = -1;
  std::memset(current.table, 0, sizeof current.table);
  if (palette == nullptr || palette->pEntries == nullptr) return;
  int count = palette->nCount;
  if (count < 0) count = 0;
  if (count > 256) count = 256;
  std::memcpy(current.table, palette->pEntries, static_cast<size_t>(count) * sizeof(uint16_t));
}

}  // namespace kqlib
