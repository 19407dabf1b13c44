// The platform's image decompression: baseline JPEG decoded into a
// device-independent bitmap, with the file pulled through a read callback.
#pragma once

#include <cstdint>

namespace platform {
class DeviceContext;
}

namespace platform::image {

// The header of a device-independent bitmap, field for field as the handheld lays it out.
struct BitmapInfoHeader {
  uint32_t biSize = 0;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 0;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};

// Progressive files with endless scans would keep a decoder busy for ever:
// past this many, a picture is refused.
constexpr int kMostJpegScans = 500;

constexpr uint32_t kCompressionNone = 0;
constexpr uint32_t kCompressionBitFields = 3;

// A header followed by room for the three colour masks of a bit-field bitmap.
struct BitmapInfo {
  BitmapInfoHeader bmiHeader;
  uint32_t bmiColors[3] = {0, 0, 0};
};

// A decoded bitmap: rows bottom-up, each padded to a multiple of 4 bytes;
// 24 bits per pixel as blue, green, red bytes, or 16 bits as RGB565.
struct Dib;
using DibHandle = Dib*;

// Fills up to `size` bytes of `buffer`; returns how many came, 0 at the end.
using GetDataCallback = uint32_t (*)(uint8_t* buffer, uint32_t size, int32_t param);
using ProgressCallback = void (*)(int32_t percent, int32_t param);

constexpr uint32_t kNoTransparentOverride = 0xFFFFFFFF;

// The decode request, 60 bytes on the handheld; the fields in its order.
struct DecompressRequest {
  uint32_t dwSize = 0;
  uint8_t* pbBuffer = nullptr;   // the decoder's read buffer
  uint32_t dwBufferMax = 0;      // its capacity; reads ask for at most min(this, 4096)
  uint32_t dwBufferCurrent = 0;  // bytes already in it
  DibHandle* phBM = nullptr;     // receives the decoded bitmap (null on failure)
  void* ppImageRender = nullptr;
  int32_t iBitDepth = 0;         // 24 or 16
  int32_t lParam = 0;            // handed to pfnGetData
  DeviceContext* hdc = nullptr;  // for palettes; not needed for 16- and 24-bit output
  int32_t iScale = 0;            // percent; only 100 is supported
  int32_t iMaxWidth = 0;
  int32_t iMaxHeight = 0;
  GetDataCallback pfnGetData = nullptr;
  ProgressCallback pfnImageProgress = nullptr;
  uint32_t crTransparentOverride = kNoTransparentOverride;
};

// Decodes one picture. Negative on failure (bad data, unsupported depth or
// scale, or a picture wider or taller than iMaxWidth x iMaxHeight, which is
// refused rather than scaled); *phBM is then null.
int32_t DecompressImageIndirect(DecompressRequest* request);

// What GetObject tells of a decoded bitmap.
struct DibDescription {
  int32_t width = 0;
  int32_t height = 0;  // positive: rows bottom-up
  int32_t rowBytes = 0;
  uint16_t bitsPerPixel = 0;
  uint8_t* bits = nullptr;  // rowBytes * height bytes
};

// False for a null handle.
bool GetDibDescription(DibHandle dib, DibDescription* description);
void DeleteDib(DibHandle dib);

}  // namespace platform::image
