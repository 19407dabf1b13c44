// Baseline JPEG through libjpeg. The game decodes to 24 bits and truncates to
// RGB565, so we encode at high quality without chroma subsampling.
#pragma once

#include "binary_io.h"
#include "rgb_image.h"

namespace assetio {

constexpr int kPackJpegQuality = 94;
// The library hands pictures to a decoder limited to this size.
constexpr std::uint32_t kMaxJpegWidth = 1024, kMaxJpegHeight = 768;

Bytes EncodeJpeg(const RgbImage& image, int quality);
// RefusedFile for a picture of more scans than the game decodes.
RgbImage DecodeJpeg(const Bytes& bytes);

}  // namespace assetio
