/*
 * Turns RGB565 colours into palette indices. The constructor marks the entries that hold key
 * colours; IndexOf then answers from a cache, filling it through KeyIndex for keys and Nearest for
 * the rest.
 */
#include "quantize.h"

#include <algorithm>
#include <limits>

namespace assetio {

// The differences are ints, so they may be negative; the largest result, 9 * 255 * 255 = 585225,
// fits easily.
int ColourDistance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

PaletteQuantizer::PaletteQuantizer(const Palette& palette, const std::vector<std::uint16_t>& keyColours)
    : entries_(palette.entries), isKeyEntry_(palette.entries.size(), false), keys_(keyColours), cache_(65536, -1) {
  if (entries_.empty() || entries_.size() > 256) throw AssetError("a palette needs 1 to 256 entries");
  for (std::size_t i = 0; i < entries_.size(); ++i)
    isKeyEntry_[i] = std::find(keys_.begin(), keys_.end(), entries_[i]) != keys_.end();
  // Nearest skips key entries, so without at least one other entry it would fall back to index 0,
  // a key.
  if (std::find(isKeyEntry_.begin(), isKeyEntry_.end(), false) == isKeyEntry_.end())
    throw AssetError("the palette holds nothing but key colours");
}

std::optional<std::uint8_t> PaletteQuantizer::KeyIndex(std::uint16_t key) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i] == key) return static_cast<std::uint8_t>(i);
  return std::nullopt;
}

std::uint8_t PaletteQuantizer::IndexOf(std::uint16_t colour) const {
  // 16 bits signed leave room for -1 beside the indices 0 to 255. The reference lets the result be
  // stored for the next lookup, even though the method is const.
  std::int16_t& cached = cache_[colour];
  if (cached < 0) {
    const bool isKey = std::find(keys_.begin(), keys_.end(), colour) != keys_.end();
    // A key colour that the palette lacks is treated like any other colour and goes to the nearest
    // non-key entry.
    const std::optional<std::uint8_t> keyIndex = isKey ? KeyIndex(colour) : std::nullopt;
    cached = keyIndex ? *keyIndex : Nearest(colour);
  }
  return static_cast<std::uint8_t>(cached);
}

std::uint8_t PaletteQuantizer::Nearest(std::uint16_t colour) const {
  const Rgb wanted = FromRgb565(colour);
  int best = std::numeric_limits<int>::max();
  std::size_t bestIndex = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (isKeyEntry_[i]) continue;
    const int distance = ColourDistance(wanted, FromRgb565(entries_[i]));
    // Strictly less, so the lowest index wins among equally near entries.
    if (distance < best) best = distance, bestIndex = i;
  }
  return static_cast<std::uint8_t>(bestIndex);
}

}  // namespace assetio
