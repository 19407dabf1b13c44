#include "current_palette.h"

namespace kqlib {

_KQPALETTE*& CurrentPalette() {
  static _KQPALETTE* palette = nullptr;
  return palette;
}

}  // namespace kqlib
