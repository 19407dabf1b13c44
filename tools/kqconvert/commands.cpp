/*
 * Implements the conversions between PNG or WAV bytes and the game's formats. Each one decodes its
 * input completely, works on the pixels or samples in memory and returns the encoded result, so
 * nothing is shared between calls except the constant default keys. Colours are compared as RGB565
 * values, for 8-bit images after the palette lookup. Input that cannot be converted ends in an
 * AssetError.
 */
#include "commands.h"

#include <algorithm>
#include <string>

#include "jpeg_file.h"
#include "png_file.h"
#include "quantize.h"
#include "rgb565.h"
#include "tw_image.h"
#include "wav_file.h"

namespace kqconvert {

using assetio::AssetError;

const std::vector<std::uint16_t>& DefaultKeys() {
  static const std::vector<std::uint16_t> keys{0x001F, 0xFFDF, 0xF800};
  return keys;
}

// Base 0 lets the prefix choose the base: 0x001F and 31 give the same colour, while 010 is octal
// and gives 8.
std::uint16_t ParseColour(const std::string& text) {
  std::size_t used = 0;
  unsigned long value = 0;
  try {
    value = std::stoul(text, &used, 0);
  } catch (const std::exception&) {
    used = 0;
  }
  // Comparing the used length with the whole text rejects trailing characters: "0x1G" stops after
  // three of its four. Empty, non-numeric and out-of-range text arrives here with used at 0.
  if (used == 0 || used != text.size() || value > 0xFFFF)
    throw AssetError("\"" + text + "\" is not an RGB565 colour (write it like 0x001F)");
  return static_cast<std::uint16_t>(value);
}

assetio::Bytes PngToShk(const assetio::Bytes& png, const ShkOptions& options) {
  const assetio::RgbaImage picture = assetio::DecodePng(png);
  const bool hasKey = !options.keys.empty();
  const std::uint16_t key = hasKey ? options.keys.front() : 0;
  std::optional<assetio::PaletteQuantizer> quantizer;
  std::uint8_t keyIndex = 0;
  if (options.palette) {
    std::vector<std::uint16_t> kept = options.keys;
    // The user's keys are added to the default ones and do not replace them.
    kept.insert(kept.end(), DefaultKeys().begin(), DefaultKeys().end());
    quantizer.emplace(*options.palette, kept);
    if (hasKey) {
      const std::optional<std::uint8_t> index = quantizer->KeyIndex(key);
      // Checked even if the picture turns out to have no transparent pixel.
      if (!index) throw AssetError("the palette has no entry for the key colour");
      keyIndex = *index;
    }
  }
  assetio::TwImage image{picture.width, picture.height, static_cast<std::uint16_t>(options.palette ? 8 : 16), {}};
  image.pixels.reserve(static_cast<std::size_t>(picture.width) * picture.height);
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
    const std::uint8_t* p = &picture.rgba[i];
    // Alpha is a plain threshold: 127 becomes the key, while 128 counts as fully visible and keeps
    // its colour unblended.
    if (p[3] < 128) {
      if (!hasKey) throw AssetError("the picture has transparent pixels: name the key colour they stand for with --key");
      image.pixels.push_back(options.palette ? keyIndex : key);
      continue;
    }
    std::uint16_t colour = assetio::ToRgb565({p[0], p[1], p[2]});
    if (options.palette) {
      image.pixels.push_back(quantizer->IndexOf(colour));
    } else {
      // Flips the lowest green bit, the smallest change green allows: key 0x001F becomes 0x003F.
      // Only the first key is avoided, since it is the one that stands for transparency here.
      if (hasKey && colour == key) colour ^= 0x0020;
      image.pixels.push_back(colour);
    }
  }
  return assetio::EncodeTwImage(image);
}

assetio::Bytes ShkToPng(const assetio::Bytes& shk, const PngOptions& options) {
  const assetio::TwImage image = assetio::DecodeTwImage(shk);
  if (image.bitsPerPixel == 8 && !options.palette)
    throw AssetError("this is an 8-bit image: its colours come from a palette, give it with --palette");
  assetio::RgbaImage picture{image.width, image.height, {}};
  picture.rgba.reserve(image.pixels.size() * 4);
  for (std::uint16_t value : image.pixels) {
    std::uint16_t colour = value;
    if (image.bitsPerPixel == 8) {
      // Must come before the lookup: a palette of 16 entries allows indices 0 to 15, and index 16
      // is an error.
      if (value >= options.palette->entries.size())
        throw AssetError("the image uses palette index " + std::to_string(value) + ", beyond the palette's " +
                         std::to_string(options.palette->entries.size()) + " entries");
      colour = options.palette->entries[value];
    }
    const assetio::Rgb rgb = assetio::FromRgb565(colour);
    // The key is compared with the final colour, so in an 8-bit image every index that maps to
    // that colour becomes transparent. The pixel keeps its RGB values and only its alpha changes.
    const bool transparent = options.key && colour == *options.key;
    picture.rgba.insert(picture.rgba.end(), {rgb.r, rgb.g, rgb.b, static_cast<std::uint8_t>(transparent ? 0 : 255)});
  }
  return assetio::EncodePng(picture);
}

assetio::Bytes PngToShj(const assetio::Bytes& png, int quality) {
  if (quality < 1 || quality > 100) throw AssetError("the JPEG quality must be 1 to 100");
  const assetio::RgbaImage picture = assetio::DecodePng(png);
  // A width of 240 passes and 242 is refused; the picture is never padded or scaled to fit.
  if (picture.width % 4 != 0) throw AssetError("the game needs a picture width that is a multiple of 4");
  if (picture.width > assetio::kMaxJpegWidth || picture.height > assetio::kMaxJpegHeight)
    throw AssetError("the game decodes pictures of at most 1024 x 768");
  assetio::RgbImage rgb{picture.width, picture.height, {}};
  rgb.rgb.reserve(static_cast<std::size_t>(picture.width) * picture.height * 3);
  // Drops the alpha byte, so a transparent pixel shows whatever colour the PNG stored for it.
  for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
    rgb.rgb.insert(rgb.rgb.end(), {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]});
  return assetio::EncodeJpeg(rgb, quality);
}

// The round trip is what normalises the file: decoding keeps only format and samples, so other
// chunks and an incomplete last frame disappear.
assetio::Bytes WavToShw(const assetio::Bytes& wav) {
  return assetio::EncodeCanonicalWav(assetio::DecodeWav(wav));
}

}  // namespace kqconvert
