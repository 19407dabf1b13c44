// Reading ".shp" palette files.
#include <cstdlib>

#include "kqlib.h"
#include "platform/file.h"

// Reads the letters TW, a count byte and little-endian 16-bit colours into a calloc'ed palette
// with a separately calloc'ed entry array. A file that does not open or lacks the letters gives
// nullptr.
_KQPALETTE* CKQBitmapProc::LoadPalette(const wchar_t* path) {
  if (path == nullptr) return nullptr;
  auto* palette = static_cast<_KQPALETTE*>(std::calloc(1, sizeof(_KQPALETTE)));
  if (palette == nullptr) return nullptr;
  platform::File file;
  if (!file.Open(path, platform::File::Mode::kRead)) {
    std::free(palette);
    return nullptr;
  }
  uint8_t magic[2] = {0, 0};
  uint32_t got = 0;
  file.Read(magic, 2, &got);
  palette->wMagic = static_cast<uint16_t>(magic[0] | magic[1] << 8);
  if (got != 2 || magic[0] != 'T' || magic[1] != 'W') {
    std::free(palette);
    return nullptr;
  }
  uint8_t count = 0;
  file.Read(&count, 1, &got);
  // A byte cannot hold 256, so 0 stands for it.
  palette->nCount = static_cast<int16_t>(count == 0 ? 256 : count);
  // Zero-filled, so entries beyond a short file read as black.
  palette->pEntries = static_cast<uint16_t*>(std::calloc(static_cast<size_t>(palette->nCount), sizeof(uint16_t)));
  if (palette->pEntries == nullptr) {
    std::free(palette);
    return nullptr;
  }
  uint8_t raw[512] = {};
  file.Read(raw, static_cast<uint32_t>(palette->nCount) * 2, &got);
  // An odd last byte is dropped: 7 bytes read set 3 entries.
  for (uint32_t i = 0; i < got / 2; ++i) palette->pEntries[i] = static_cast<uint16_t>(raw[2 * i] | raw[2 * i + 1] << 8);
  return palette;
}
