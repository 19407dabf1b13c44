// Helpers shared by the bitmap operations: size limits, the usability test
// every drawing call applies, and the conversion of file data with its real length.
#pragma once

#include <cstdint>

#include "kqlib.h"

namespace kqlib {

inline uint64_t PixelBytes(uint64_t width, uint64_t height, uint64_t bytesPerPixel) {
  return width * height * bytesPerPixel;  // cannot overflow: both sizes are at most 32 bits
}

inline bool WithinLimits(uint64_t width, uint64_t height, uint64_t bytesPerPixel) {
  return width <= KQ_MAX_DIMENSION && height <= KQ_MAX_DIMENSION &&
         PixelBytes(width, height, bytesPerPixel) <= KQ_MAX_PIXEL_BYTES;
}

// A record whose pixel memory can be drawn: valid, with memory, and, for the
// two drawable depths, at least as large as its width and height say.
inline bool HasPixels(const _KQBMP* bmp) {
  if (bmp->bValid == 0 || bmp->pBits == nullptr) return false;
  if (bmp->wBitCount != 8 && bmp->wBitCount != 16) return true;
  return bmp->dwSize >= PixelBytes(bmp->dwWidth, bmp->dwHeight, bmp->wBitCount / 8);
}

inline bool Is16(const _KQBMP* bmp) { return HasPixels(bmp) && bmp->wBitCount == 16; }

inline uint16_t* Row16(const _KQBMP* bmp, uint64_t y) {
  return reinterpret_cast<uint16_t*>(bmp->pBits) + y * bmp->dwWidth;
}
inline uint8_t* Row8(const _KQBMP* bmp, uint64_t y) { return bmp->pBits + y * bmp->dwWidth; }

// Pixel memory for a record: never a null result for a zero size.
uint8_t* AllocatePixels(uint64_t bytes);

// Zeroes every field; releases the pixels first.
void ResetRecord(_KQBMP* bmp);

// ConvertToCompatibleBitmap for data of which only dataLength bytes exist:
// positions the record's header fields point at beyond them read as 0.
uint32_t ConvertFileData(_KQBMP* bmp, const uint8_t* data, uint64_t dataLength);

}  // namespace kqlib
