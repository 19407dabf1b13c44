#include "current_palette.h"

#include <cstring>

namespace kqlib {

namespace {

struct Current {
  _KQPALETTE* palette = nullptr;
  alignas(64) uint16_t table[256 + 32] = {};
  // The last key asked about and its answer; sprites keep to one key.
  int lastKey = -1;
  int lastKeyIndex = kNoIndexIsKey;
};

Current& State() {
  static Current current;
  return current;
}

}  // namespace

_KQPALETTE* CurrentPalette() { return State().palette; }

void SetCurrentPalette(_KQPALETTE* palette) {
  Current& current = State();
  current.palette = palette;
  current.lastKey = -1;
  std::memset(current.table, 0, sizeof current.table);
  if (palette == nullptr || palette->pEntries == nullptr) return;
  int count = palette->nCount;
  if (count < 0) count = 0;
  if (count > 256) count = 256;
  std::memcpy(current.table, palette->pEntries, static_cast<size_t>(count) * sizeof(uint16_t));
}

int CurrentKeyIndex(uint16_t key) {
  Current& current = State();
  if (current.lastKey == key) return current.lastKeyIndex;
  int found = kNoIndexIsKey;
  for (int i = 0; i < 256; ++i) {
    if (current.table[i] != key) continue;
    if (found != kNoIndexIsKey) {
      found = kSeveralIndicesAreKey;
      break;
    }
    found = i;
  }
  current.lastKey = key;
  current.lastKeyIndex = found;
  return found;
}

const uint16_t* CurrentPaletteTable() { return State().palette == nullptr ? nullptr : State().table; }

}  // namespace kqlib
