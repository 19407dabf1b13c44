// The bitmap record's life: blank creation, clearing, conversion of file data,
// the 16-bit colour conversions and the device-independent bitmap header.
#include <cstdlib>
#include <cstring>

#include "bitmap_internal.h"
#include "kqlib.h"
#include "pixel_rows.h"
#include "platform/system.h"

namespace kqlib {

// A zero size still allocates one byte, so a null result means out of memory and nothing else. The
// bytes start uninitialised; ConvertFileData, for one, writes all of them.
uint8_t* AllocatePixels(uint64_t bytes) { return static_cast<uint8_t*>(std::malloc(bytes == 0 ? 1 : bytes)); }

// pBits must be null or a malloc block this record owns, because it is freed here. A record that
// was declared but never initialised must not be passed in.
void ResetRecord(_KQBMP* bmp) {
  if (bmp->pBits != nullptr) std::free(bmp->pBits);
  bmp->pBits = nullptr;
  bmp->dwSize = 0;
  bmp->wBitCount = 0;
  bmp->dwWidth = 0;
  bmp->dwHeight = 0;
  bmp->bValid = 0;
  bmp->bColorKey = 0;
  bmp->wColorKey = 0;
}

namespace {

// Each channel loses its low bits to fit 5-6-5: blue 0xFF, green 0x80, red 0x08 give 0x0800 |
// 0x0400 | 0x001F = 0x0C1F.
inline uint16_t Pack24(uint8_t blue, uint8_t green, uint8_t red) {
  return static_cast<uint16_t>(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | (blue >> 3));
}

// Output row r comes from the bytes at dwSize - (r + 1) * width * 3, so the
// last rows of the data become the top of the picture.
void Convert24Rows(uint16_t* out, uint32_t width, uint32_t height, uint32_t logicalSize, const uint8_t* data,
                   uint64_t dataLength) {
  const int64_t rowBytes = static_cast<int64_t>(width) * 3;
  for (uint32_t r = 0; r < height; ++r) {
    uint16_t* dst = out + static_cast<uint64_t>(r) * width;
    // With width 2, height 2 and logicalSize 12, row 0 starts at 12 - 6 = 6 and row 1 at 0. Signed
    // 64-bit arithmetic lets the start go below zero when logicalSize is smaller than the picture
    // needs.
    const int64_t start = static_cast<int64_t>(logicalSize) - static_cast<int64_t>(r + 1) * rowBytes;
    // A row that lies wholly inside the data takes the fast row routine; a row that sticks out at
    // either end falls through to the loop that tests each byte.
    if (start >= 0 && static_cast<uint64_t>(start + rowBytes) <= dataLength) {
      rows::Bgr24To565(dst, data + start, width);
      continue;
    }
    for (uint32_t x = 0; x < width; ++x) {
      uint8_t bgr[3] = {0, 0, 0};
      for (int c = 0; c < 3; ++c) {
        const int64_t at = start + static_cast<int64_t>(x) * 3 + c;
        if (at >= 0 && static_cast<uint64_t>(at) < dataLength) bgr[c] = data[at];
      }
      dst[x] = Pack24(bgr[0], bgr[1], bgr[2]);
    }
  }
}

}  // namespace

// Expects width, height and wBitCount to be set already, and for 24-bit data dwSize too, since the
// rows are counted back from it. On success dwSize becomes the size of the converted pixels. An
// error return leaves the record as it was.
uint32_t ConvertFileData(_KQBMP* bmp, const uint8_t* data, uint64_t dataLength) {
  const uint16_t bits = bmp->wBitCount;
  // Any other depth counts as success with nothing converted, so a caller that needs pixels must
  // test the depth itself, as LoadBitmapW does.
  if (bits != 8 && bits != 16 && bits != 24) return KQ_OK;
  const uint32_t outBytesPerPixel = bits == 8 ? 1 : 2;
  if (!WithinLimits(bmp->dwWidth, bmp->dwHeight, bits / 8)) return KQERR_FORMAT;
  const uint64_t outSize = PixelBytes(bmp->dwWidth, bmp->dwHeight, outBytesPerPixel);
  uint8_t* pixels = AllocatePixels(outSize);
  if (pixels == nullptr) return KQERR_NO_MEMORY;
  if (bits == 24) {
    Convert24Rows(reinterpret_cast<uint16_t*>(pixels), bmp->dwWidth, bmp->dwHeight, bmp->dwSize, data, dataLength);
    // 24-bit input is stored as 16-bit pixels, so the record's depth has to follow.
    bmp->wBitCount = 16;
  } else {
    const uint64_t copied = dataLength < outSize ? dataLength : outSize;
    if (copied != 0) std::memcpy(pixels, data, copied);
    // Short data leaves the rest of the picture zero: 100 bytes for a picture of 150 clear the
    // last 50.
    std::memset(pixels + copied, 0, outSize - copied);
  }
  // The old pixels go only after the new ones are complete, so a failed allocation keeps them and
  // data may point into them.
  if (bmp->pBits != nullptr) std::free(bmp->pBits);
  bmp->pBits = pixels;
  bmp->bValid = 1;
  bmp->dwSize = static_cast<uint32_t>(outSize);
  return KQ_OK;
}

}  // namespace kqlib

// Takes dwSize as the true length of data, so the caller must supply at least that many readable
// bytes. A null argument is reported as success and changes nothing.
uint32_t CKQBitmapProc::ConvertToCompatibleBitmap(_KQBMP* bmp, uint8_t* data) {
  if (bmp == nullptr || data == nullptr) return KQ_OK;
  return kqlib::ConvertFileData(bmp, data, bmp->dwSize);
}

// The old content is released before the arguments are judged, so even a refused call leaves the
// record without its former pixels. Only 8 and 16 bits yield a usable bitmap.
uint32_t CKQBitmapProc::CreateBlankBitmap(_KQBMP* bmp, uint32_t width, uint32_t height, uint16_t bitCount,
                                          uint8_t /*greenBits*/) {
  if (bmp == nullptr) return KQERR_FORMAT;
  kqlib::ResetRecord(bmp);
  const bool known = bitCount == 8 || bitCount == 16 || bitCount == 24;
  // Tested before the sizes are stored, because the product is narrowed to 32 bits for dwSize
  // further down.
  if (known && !kqlib::WithinLimits(width, height, bitCount / 8)) return KQERR_FORMAT;
  bmp->dwWidth = width;
  bmp->dwHeight = height;
  if (!known) return KQERR_FORMAT;
  bmp->dwSize = static_cast<uint32_t>(kqlib::PixelBytes(width, height, bitCount / 8));
  // A 24-bit request records its sizes but gets no pixels; bValid stays 0, so HasPixels rejects
  // the record.
  if (bitCount == 24) return KQERR_FORMAT;
  bmp->pBits = kqlib::AllocatePixels(bmp->dwSize);
  if (bmp->pBits == nullptr) {
    kqlib::ResetRecord(bmp);
    return KQERR_NO_MEMORY;
  }
  bmp->wBitCount = bitCount;
  bmp->bValid = 1;
  return KQ_OK;
}

uint32_t CKQBitmapProc::ClearBitmap(_KQBMP* bmp) {
  if (bmp != nullptr) kqlib::ResetRecord(bmp);
  return KQ_OK;
}

// Reads three bytes from offset in the order blue, green, red; the caller guarantees that they
// exist.
uint16_t CKQBitmapProc::KQ24RGB16Short(int offset, uint8_t* data) {
  return kqlib::Pack24(data[offset], data[offset + 1], data[offset + 2]);
}

// Here red is the lowest byte of color, the reverse of the byte order in the overload above. With
// greenBits 6, 0x000000FF becomes 0xF800 and 0x00FF0000 becomes 0x001F.
uint16_t CKQBitmapProc::KQ24RGB16Short(uint32_t color, uint8_t greenBits) {
  const uint32_t red = color & 0xFF;
  const uint32_t green = (color >> 8) & 0xFF;
  const uint32_t blue = (color >> 16) & 0xFF;
  const uint32_t greenField = greenBits == 6 ? (green >> 2) : (green >> 3);
  return static_cast<uint16_t>(((red >> 3) << 11) | (greenField << 5) | (blue >> 3));
}

// Widens each channel to 8 bits, adds delta, clamps and packs again. For 0x8410 and delta 20 every
// channel is 128 and becomes 148, which packs to 0x94B2.
uint16_t CKQBitmapProc::SetPixelValue(uint16_t pixel, int16_t delta) {
  int red = (pixel >> 8) & 0xF8;
  // Takes the upper five of green's six bits, so all three channels move in the same steps of 8.
  int green = ((pixel >> 6) & 0x1F) << 3;
  int blue = (pixel & 0x1F) << 3;
  red += delta;
  green += delta;
  blue += delta;
  // A positive delta can only pass 255 and a negative one can only pass 0, so one bound is tested
  // per direction.
  if (delta > 0) {
    if (red > 255) red = 255;
    if (green > 255) green = 255;
    if (blue > 255) blue = 255;
  } else {
    if (red < 0) red = 0;
    if (green < 0) green = 0;
    if (blue < 0) blue = 0;
  }
  return static_cast<uint16_t>(((red & 0xF8) << 8) | ((green & 0xFC) << 3) | (blue >> 3));
}

void CKQBitmapProc::MakeBitmapInfo(platform::image::BitmapInfo* info, uint32_t width, uint32_t height,
                                   uint16_t bitCount) {
  if (info == nullptr) return;
  platform::image::BitmapInfoHeader& header = info->bmiHeader;
  header.biSize = 40;
  // A positive height marks the rows as bottom-up in a device-independent bitmap.
  header.biWidth = static_cast<int32_t>(width);
  header.biHeight = static_cast<int32_t>(height);
  header.biPlanes = 1;
  header.biBitCount = bitCount;
  header.biXPelsPerMeter = 1440;
  header.biYPelsPerMeter = 1440;
  if (bitCount == 16) {
    header.biCompression = platform::image::kCompressionBitFields;
    header.biSizeImage = width * height * 2;
    // With bit-field compression the first three colour entries hold the red, green and blue
    // masks, in that order, so info needs room for three.
    info->bmiColors[0] = 0xF800;
    info->bmiColors[1] = 0x07E0;
    info->bmiColors[2] = 0x001F;
  } else {
    platform::MessageBoxW(L"MakeBitmapInfo 에서 else 문 안으로 진입");
    header.biCompression = platform::image::kCompressionNone;
    header.biSizeImage = width * height * 3;
  }
}
