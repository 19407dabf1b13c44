// The converter's conversions, on bytes in memory so that they can be tested
// without files. Each throws assetio::AssetError with a message for the user.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "binary_io.h"
#include "palette_file.h"

namespace kqconvert {

// Keys whose exact colour stays a key when quantising to a palette, unless the user names others.
const std::vector<std::uint16_t>& DefaultKeys();

struct ShkOptions {
  std::vector<std::uint16_t> keys;          // first one: what transparent pixels become
                                            // (for 8-bit, the default keys are always kept exact too)
  std::optional<assetio::Palette> palette;  // given: 8-bit output
};

// PNG -> raw image. Transparent pixels (alpha below one half) become the first
// key; without a key they are an error. With a key, a visible pixel that equals
// it is moved one green step away, so that it does not vanish when drawn.
assetio::Bytes PngToShk(const assetio::Bytes& png, const ShkOptions& options);

struct PngOptions {
  std::optional<std::uint16_t> key;         // pixels of this colour come out transparent
  std::optional<assetio::Palette> palette;  // needed for 8-bit images
};

// Raw image (or palette indices through a palette) -> PNG, colours expanded exactly.
assetio::Bytes ShkToPng(const assetio::Bytes& shk, const PngOptions& options);

// PNG -> baseline JPEG; the width must be a multiple of 4 and the size at most 1024 x 768.
assetio::Bytes PngToShj(const assetio::Bytes& png, int quality);

// Any PCM WAV -> the same sound with the canonical 44-byte header and nothing else.
assetio::Bytes WavToShw(const assetio::Bytes& wav);

std::uint16_t ParseColour(const std::string& text);

}  // namespace kqconvert
