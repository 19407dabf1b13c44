// Loads a palette and draws an 8-bit image through it.
#include <cstdint>

#include "fuzz_file.h"
#include "kqlib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kqfuzz::StartOnce();
  CKQLib lib;
  if (lib.SetPalette(kqfuzz::WriteInput(data, size).c_str()) == 0) return 0;
  _KQPALETTE* palette = lib.GetCurPalette();
  if (palette->nCount < 1 || palette->nCount > 256) __builtin_trap();
  _KQBMP indices, canvas;
  CKQBitmapProc::CreateBlankBitmap(&indices, 16, 16, 8, 6);
  // The 256 pixels cover every possible 8-bit index, so a palette with fewer entries is also drawn
  // with indices past its end.
  for (uint32_t i = 0; i < 256; ++i) indices.pBits[i] = static_cast<uint8_t>(i);
  CKQBitmapProc::CreateBlankBitmap(&canvas, 16, 16, 16, 6);
  CKQBitmapProc::Blit(&canvas, 0, 0, &indices, 0, 0, 0, 0, 1, palette->pEntries[0]);
  // Source and target are the same bitmap, one column apart, so the copy overlaps itself.
  CKQBitmapProc::Blit(&indices, 0, 0, &indices, 1, 0, 0, 0, 1, 0);
  lib.ReleaseCurPalette();
  return 0;
}
