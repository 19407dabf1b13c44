// Drawing a bitmap onto display memory, the core of KQBlit without its checks
// and without obtaining the memory (the benchmarks drive it on their own memory).
#pragma once

#include <cstdint>

#include "kqlib.h"

namespace kqlib {

// Pixel (x, y) of a width x height display lies at base + x * xPitch + y * yPitch.
struct Surface {
  uint8_t* base;
  int64_t xPitch;
  int64_t yPitch;
  int64_t width;
  int64_t height;
  uint16_t* At(int64_t x, int64_t y) const { return reinterpret_cast<uint16_t*>(base + x * xPitch + y * yPitch); }
};

struct Look {
  bool keyed;
  uint16_t key;
  bool bright;
  int16_t delta;
};

// A 16-bit bitmap when table is null, else an 8-bit one through the 256-colour table.
void Present(const Surface& surface, const _KQBMP* bmp, int srcX, int srcY, const Look& look, const uint16_t* table);

}  // namespace kqlib
