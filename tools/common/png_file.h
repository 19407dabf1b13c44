// PNG through libpng's simplified interface; always exchanged as 8-bit RGBA.
#pragma once

#include "binary_io.h"
#include "rgb_image.h"

namespace assetio {

// Keeps a hostile header from asking for gigabytes before any pixel is read.
constexpr std::uint32_t kMaxPngSide = 4096;

Bytes EncodePng(const RgbaImage& image);
RgbaImage DecodePng(const Bytes& bytes);

}  // namespace assetio
