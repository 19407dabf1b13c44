// Draws with whatever sizes, places, depths and keys the input says, on the
// vector unit its first byte picks: every kernel must stay inside the bitmaps.
#include <cstdint>
#include <cstring>
#include <vector>

#include "kqlib.h"
#include "simd_level.h"

namespace {

// Reads the input front to back; past its end every value is 0.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint32_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint32_t Word() { return Byte() | Byte() << 8; }
  int Signed(int range) { return static_cast<int>(Word() % (2 * range + 1)) - range; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

void MakeBitmap(Reader& in, _KQBMP* bmp) {
  const uint16_t bits = in.Byte() % 2 == 0 ? 16 : 8;
  CKQBitmapProc::CreateBlankBitmap(bmp, in.Byte() % 300, in.Byte() % 40, bits, 6);
  if (bmp->pBits == nullptr) return;
  // Runs of a few values, so that keys and their runs show up.
  const uint32_t a = in.Word(), b = in.Word();
  for (uint32_t i = 0; i < bmp->dwSize; ++i) bmp->pBits[i] = static_cast<uint8_t>((i / (1 + a % 70)) % 2 ? a : b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  kqlib::SetSimdLevel(static_cast<kqlib::SimdLevel>(in.Byte() % 4));
  std::vector<uint16_t> entries(in.Byte() + 1);
  for (uint16_t& e : entries) e = static_cast<uint16_t>(in.Word());
  _KQPALETTE palette{0x5754, static_cast<int16_t>(entries.size()), entries.data()};
  CKQLib lib;
  _KQPALETTE* previous = lib.SetPalette(&palette);

  _KQBMP dst, src;
  MakeBitmap(in, &dst);
  MakeBitmap(in, &src);
  const uint16_t key = static_cast<uint16_t>(in.Word());
  for (int op = 0; op < 4; ++op) {
    const int dstX = in.Signed(320), dstY = in.Signed(50), srcX = in.Signed(320), srcY = in.Signed(50);
    const int width = in.Signed(320), height = in.Signed(50);
    const int useKey = static_cast<int>(in.Byte() % 2);
    if (in.Byte() % 2 == 0) {
      CKQBitmapProc::Blit(&dst, dstX, dstY, &src, srcX, srcY, width, height, useKey, key);
    } else {
      CKQBitmapProc().SemiBlit(&dst, dstX, dstY, &src, srcX, srcY, width, height, key, useKey, key);
    }
  }
  CKQBitmapProc().FadeImage(&dst, static_cast<int16_t>(in.Word()), static_cast<int>(in.Byte() % 2), key);
  CKQBitmapProc::MakeMosaic(&dst, static_cast<uint8_t>(in.Byte() % 8));
  lib.SetPalette(previous);
  return 0;
}
