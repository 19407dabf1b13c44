// The library-wide current palette, read by every 8-bit drawing path.
#pragma once

#include "kqlib.h"

namespace kqlib {

_KQPALETTE*& CurrentPalette();

}  // namespace kqlib
