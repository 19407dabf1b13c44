/*
 * Converts palettes to and from their file form; writing insists on 256 entries, while reading
 * accepts shorter palettes.
 */
#include "palette_file.h"

#include <string>

namespace assetio {

Bytes EncodePalette(const Palette& palette) {
  if (palette.entries.size() != kPaletteEntries) throw AssetError("a palette must have exactly 256 entries");
  Bytes out{'T', 'W', 0};
  for (std::uint16_t entry : palette.entries) PutU16(out, entry);
  return out;
}

Palette DecodePalette(const Bytes& bytes) {
  if (bytes.size() < 3 || bytes[0] != 'T' || bytes[1] != 'W') throw AssetError("not a palette (it must begin with \"TW\")");
  // 256 does not fit in the count byte and is stored as 0; such a file needs 3 + 2 * 256 = 515
  // bytes. Extra bytes after the entries are ignored.
  const std::size_t count = bytes[2] == 0 ? kPaletteEntries : bytes[2];
  if (bytes.size() < 3 + 2 * count)
    throw AssetError("palette is truncated: " + std::to_string(count) + " entries announced");
  Palette palette;
  for (std::size_t i = 0; i < count; ++i) palette.entries.push_back(GetU16(&bytes[3 + 2 * i]));
  return palette;
}

}  // namespace assetio
