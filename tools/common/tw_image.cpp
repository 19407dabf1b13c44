/*
 * Converts between an image in memory and its byte form, a 12-byte header followed by the pixels.
 * In memory each pixel takes one 16-bit value; in the bytes it takes one or two, depending on the
 * depth. Decoding checks the magic, depth, sides and data length before it allocates pixels, and a
 * failed check in either direction throws AssetError.
 */
#include "tw_image.h"

#include <string>

namespace assetio {

Bytes EncodeTwImage(const TwImage& image) {
  if (image.bitsPerPixel != 8 && image.bitsPerPixel != 16) throw AssetError("an image must have 8 or 16 bits per pixel");
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
    throw AssetError("image pixel count does not match its size");
  Bytes out{'T', 'W'};
  PutU32(out, image.width);
  PutU32(out, image.height);
  PutU16(out, image.bitsPerPixel);
  for (std::uint16_t pixel : image.pixels) {
    if (image.bitsPerPixel == 16) {
      PutU16(out, pixel);
    } else {
      if (pixel > 0xFF) throw AssetError("an 8-bit image holds a palette index above 255");
      out.push_back(static_cast<std::uint8_t>(pixel));
    }
  }
  return out;
}

TwImage DecodeTwImage(const Bytes& bytes) {
  // The length test comes first so that a short input never reaches the byte reads, here or in the
  // header fields below.
  if (bytes.size() < kTwHeaderSize || bytes[0] != 'T' || bytes[1] != 'W')
    throw AssetError("not a raw TW image (it must begin with the bytes \"TW\" and a 12-byte header)");
  TwImage image;
  image.width = GetU32(&bytes[2]);
  image.height = GetU32(&bytes[6]);
  image.bitsPerPixel = GetU16(&bytes[10]);
  if (image.bitsPerPixel != 8 && image.bitsPerPixel != 16)
    throw AssetError("unsupported bits per pixel " + std::to_string(image.bitsPerPixel) + " (only 8 and 16)");
  if (image.width == 0 || image.height == 0 || image.width > kMaxImageSide || image.height > kMaxImageSide)
    throw AssetError("implausible image size " + std::to_string(image.width) + " x " + std::to_string(image.height));
  // The side limit keeps this at 67,108,864 pixels or fewer. A 240 x 320 image needs 153,600 bytes
  // at 16 bits and 76,800 at 8.
  const std::size_t count = static_cast<std::size_t>(image.width) * image.height;
  const std::size_t bytesPerPixel = image.bitsPerPixel / 8;
  // Only too little data is an error; bytes after the last pixel are ignored.
  if (bytes.size() - kTwHeaderSize < count * bytesPerPixel)
    throw AssetError("image data is truncated: " + std::to_string(count * bytesPerPixel) + " bytes needed, " +
                     std::to_string(bytes.size() - kTwHeaderSize) + " present");
  image.pixels.resize(count);
  const std::uint8_t* data = bytes.data() + kTwHeaderSize;
  for (std::size_t i = 0; i < count; ++i)
    image.pixels[i] = bytesPerPixel == 2 ? GetU16(data + 2 * i) : data[i];
  return image;
}

}  // namespace assetio
