#include "current_palette.h"

#include <cstring>

namespace kqlib {

_KQPALETTE*& CurrentPalette() {
  static _KQPALETTE* palette = nullptr;
  return palette;
}

const uint16_t* PaletteTable(const _KQPALETTE* palette, PaletteScratch& scratch) {
  int count = palette->pEntries == nullptr ? 0 : palette->nCount;
  if (count < 0) count = 0;
  if (count > 256) count = 256;
  std::memset(scratch, 0, sizeof scratch);
  if (count > 0) std::memcpy(scratch, palette->pEntries, static_cast<size_t>(count) * sizeof(uint16_t));
  return scratch;
}

}  // namespace kqlib
