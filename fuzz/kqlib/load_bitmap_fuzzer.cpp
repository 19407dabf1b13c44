// Loads an image file, then draws it every way the game does.
#include <cstdint>

#include "fuzz_file.h"
#include "kqlib.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kqfuzz::StartOnce();
  // Static storage lets the palette and the entries it points to outlive the lambda that sets
  // them.
  static _KQPALETTE* palette = [] {
    static uint16_t entries[5] = {0, 0x001F, 0xF800, 0x07E0, 0xFFFF};
    static _KQPALETTE p{0x5754, 5, entries};
    CKQLib lib;
    lib.SetPalette(&p);
    return &p;
  }();
  (void)palette;
  _KQBMP image;
  if (KQFailed(CKQBitmapProc::LoadBitmapW(kqfuzz::WriteInput(data, size).c_str(), &image, 1, 0x001F))) return 0;
  // Rows carry no padding: a 10 by 4 image at 16 bits must report 10 * 4 * 2 = 80 bytes.
  if (image.dwSize != image.dwWidth * image.dwHeight * (image.wBitCount / 8)) __builtin_trap();
  _KQBMP canvas;
  CKQBitmapProc::CreateBlankBitmap(&canvas, 64, 48, 16, 6);
  CKQBitmapProc::FillBitmap(&canvas, 0, 0, 64, 48, 0x1234);
  CKQBitmapProc proc;
  CKQBitmapProc::Blit(&canvas, -3, -2, &image, 1, 1, 0, 0, 1, 0x001F);
  // 70 by 50 from (5, 7) reaches past the 64 by 48 canvas, and source column -4 lies outside the
  // image, so both sides need clipping.
  CKQBitmapProc::Blit(&canvas, 5, 7, &image, -4, 3, 70, 50, 0, 0);
  proc.SemiBlit(&canvas, 0, 0, &image, 2, 0, 0, 0, 0x632C, 1, 0);
  proc.FadeImage(&image, 20, 1, 0x001F);
  CKQBitmapProc::MakeMosaic(&image, static_cast<uint8_t>(size % 8));
  CKQBitmapProc::GetPixAvg(&image, 0, 0, 5, 5);
  CKQBitmapProc::DrawLine(&image, -3, 2, 100, 9, 0xFFFF);
  return 0;
}
