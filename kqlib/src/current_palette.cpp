#include "current_palette.h"

#include <cstring>

namespace kqlib {

_KQPALETTE*& CurrentPalette() {
  static _KQPALETTE* palette = nullptr;
  return palette;
}

const uint16_t* PaletteTable(const _KQPALETTE* palette, uint16_t (&scratch)[256]) {
  const int count = palette->pEntries == nullptr ? 0 : palette->nCount;
  if (count >= 256) return palette->pEntries;
  std::memset(scratch, 0, sizeof scratch);
  if (count > 0) std::memcpy(scratch, palette->pEntries, static_cast<size_t>(count) * sizeof(uint16_t));
  return scratch;
}

}  // namespace kqlib
