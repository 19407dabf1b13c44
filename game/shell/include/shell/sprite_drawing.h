// The whole-sprite draws that most of both windows' pictures are made of.
#pragma once

#include <cstdint>

#include "kqlib.h"

// All of `src` onto `dst`, its top-left corner at (x, y).
inline void DrawAt(_KQBMP* dst, int x, int y, _KQBMP* src) { CKQBitmapProc::Blit(dst, x, y, src, 0, 0, 0, 0, 0, 0); }

// The same, leaving out the pixels of colour `key`.
inline void DrawKeyedAt(_KQBMP* dst, int x, int y, _KQBMP* src, uint16_t key) {
  CKQBitmapProc::Blit(dst, x, y, src, 0, 0, 0, 0, 1, key);
}
