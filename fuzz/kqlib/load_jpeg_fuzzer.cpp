// Decodes a picture through the platform's decoder, both loaders.
#include <cstdint>

#include "fuzz_file.h"
#include "kqlib.h"
#include "platform/window.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kqfuzz::StartOnce();
  const std::wstring& path = kqfuzz::WriteInput(data, size);
  _KQBMP picture;
  CKQBitmapProc::LoadJPEG(path.c_str(), &picture);
  // A valid picture has two bytes a pixel and no row padding, so 10 by 4 must report 80.
  if (picture.bValid != 0 && picture.dwSize != picture.dwWidth * picture.dwHeight * 2) __builtin_trap();
  if (picture.bValid != 0) CKQBitmapProc::MakeMosaic(&picture, 1);
  // Only sizes divisible by 16, zero included, reach the second loader. Its frame is created on
  // the first such input and kept for later ones.
  if (size % 16 == 0) {
    static platform::FrameWindow* frame = [] {
      auto* f = new platform::FrameWindow;
      f->CreateFrame(L"Tidewick");
      return f;
    }();
    CKQBitmapProc proc;
    _KQBMP second;
    proc.LoadJPEG2(frame, path.c_str(), &second);
  }
  return 0;
}
