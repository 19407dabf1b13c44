// Reading raw "TW" images and BMP files into bitmap records.
#include <cstdlib>
#include <cstring>
#include <string>

#include "bitmap_internal.h"
#include "kqlib.h"
#include "platform/file.h"

namespace {

uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Reads as much of `size` bytes as the file holds from the current position.
uint64_t ReadUpTo(platform::File& file, uint8_t* buffer, uint64_t size) {
  uint64_t done = 0;
  while (done < size) {
    const uint64_t left = size - done;
    const uint32_t chunk = left > (1u << 30) ? (1u << 30) : static_cast<uint32_t>(left);
    uint32_t got = 0;
    if (!file.Read(buffer + done, chunk, &got) || got == 0) break;
    done += got;
  }
  return done;
}

// Skips forward to `offset` by reading; false when the file ends first.
bool SkipTo(platform::File& file, uint64_t position, uint64_t offset) {
  uint8_t scratch[4096];
  while (position < offset) {
    const uint64_t left = offset - position;
    const uint32_t chunk = left < sizeof scratch ? static_cast<uint32_t>(left) : sizeof scratch;
    uint32_t got = 0;
    if (!file.Read(scratch, chunk, &got) || got == 0) return false;
    position += got;
  }
  return true;
}

// A picture may cost memory in proportion to what its file holds: four times
// its size, so a file cut short still loads zero-filled, and at least one
// 16-bit 240 x 320 screen, so small pictures never come near the bound. A
// header that claims more is malformed: a pack of tiny files must not cost
// gigabytes.
constexpr uint64_t kBytesPerFileByte = 4;
constexpr uint64_t kScreenPixelBytes = 240 * 320 * 2;

bool AffordableFor(const platform::File& file, const _KQBMP* bmp) {
  const uint64_t outBytesPerPixel = bmp->wBitCount == 8 ? 1 : 2;
  const uint64_t cost = kqlib::PixelBytes(bmp->dwWidth, bmp->dwHeight, outBytesPerPixel);
  const uint64_t budget = file.Size() * kBytesPerFileByte;
  return cost <= (budget > kScreenPixelBytes ? budget : kScreenPixelBytes);
}

// The temporary buffer: zero-filled, and no larger than what the file can still supply.
struct FileData {
  uint8_t* bytes = nullptr;
  uint64_t length = 0;
  ~FileData() { std::free(bytes); }
};

// `prefix` holds file bytes from the data's start that were already read with the header.
bool ReadData(platform::File& file, uint64_t position, uint64_t want, const uint8_t* prefix, uint64_t prefixLength,
              FileData* data) {
  if (prefixLength > want) prefixLength = want;
  const uint64_t fileSize = file.Size();
  const uint64_t available = prefixLength + (fileSize > position ? fileSize - position : 0);
  const uint64_t capacity = want < available ? want : available;
  data->bytes = static_cast<uint8_t*>(std::calloc(capacity == 0 ? 1 : capacity, 1));
  if (data->bytes == nullptr) return false;
  if (prefixLength != 0) std::memcpy(data->bytes, prefix, prefixLength);
  data->length = prefixLength + ReadUpTo(file, data->bytes + prefixLength, capacity - prefixLength);
  return true;
}

}  // namespace

uint32_t CKQBitmapProc::LoadBitmapW(const wchar_t* path, _KQBMP* bmp, int colorKeyFlag, uint16_t colorKey) {
  if (path == nullptr || bmp == nullptr) return KQERR_OPEN_FILE;
  platform::File file;
  if (!file.Open(path, platform::File::Mode::kRead)) return KQERR_OPEN_FILE;
  kqlib::ResetRecord(bmp);

  uint8_t header[38] = {};
  uint32_t got = 0;
  file.Read(header, 2, &got);
  FileData data;
  if (got == 2 && header[0] == 'T' && header[1] == 'W') {
    uint32_t rest = 0;
    file.Read(header + 2, 10, &rest);
    bmp->dwWidth = ReadU32(header + 2);
    bmp->dwHeight = ReadU32(header + 6);
    bmp->wBitCount = ReadU16(header + 10);
    if (bmp->wBitCount != 8 && bmp->wBitCount != 16) return KQERR_FORMAT;
    if (!kqlib::WithinLimits(bmp->dwWidth, bmp->dwHeight, bmp->wBitCount / 8) || !AffordableFor(file, bmp)) {
      kqlib::ResetRecord(bmp);
      return KQERR_FORMAT;
    }
    bmp->dwSize = static_cast<uint32_t>(kqlib::PixelBytes(bmp->dwWidth, bmp->dwHeight, bmp->wBitCount / 8));
    if (rest == 10 && !ReadData(file, 12, bmp->dwSize, nullptr, 0, &data)) return KQERR_NO_MEMORY;
  } else if (got == 2 && header[0] == 'B' && header[1] == 'M') {
    uint32_t rest = 0;
    file.Read(header + 2, 36, &rest);
    const uint32_t offBits = ReadU32(header + 10);
    bmp->dwWidth = ReadU32(header + 18);
    bmp->dwHeight = ReadU32(header + 22);
    bmp->wBitCount = ReadU16(header + 28);
    bmp->dwSize = ReadU32(header + 34);
    if (bmp->dwSize == 0 && bmp->wBitCount == 24) {
      if (kqlib::WithinLimits(bmp->dwWidth, bmp->dwHeight, 3))
        bmp->dwSize = static_cast<uint32_t>(kqlib::PixelBytes(bmp->dwWidth, bmp->dwHeight, 3));
    }
    const bool known = bmp->wBitCount == 8 || bmp->wBitCount == 16 || bmp->wBitCount == 24;
    if (known && (!kqlib::WithinLimits(bmp->dwWidth, bmp->dwHeight, bmp->wBitCount / 8) || !AffordableFor(file, bmp))) {
      kqlib::ResetRecord(bmp);
      return KQERR_FORMAT;
    }
    const uint64_t position = 2 + static_cast<uint64_t>(rest);
    if (known && offBits < position) {
      if (!ReadData(file, position, bmp->dwSize, header + offBits, position - offBits, &data)) return KQERR_NO_MEMORY;
    } else if (known && SkipTo(file, position, offBits)) {
      if (!ReadData(file, offBits, bmp->dwSize, nullptr, 0, &data)) return KQERR_NO_MEMORY;
    }
  } else {
    return KQERR_FORMAT;
  }
  file.Close();

  if (bmp->wBitCount != 8 && bmp->wBitCount != 16 && bmp->wBitCount != 24) return KQERR_FORMAT;
  static const uint8_t kNothing = 0;
  const uint32_t result = kqlib::ConvertFileData(bmp, data.bytes != nullptr ? data.bytes : &kNothing, data.length);
  if (result != KQ_OK) {
    kqlib::ResetRecord(bmp);
    return result;
  }
  if (colorKeyFlag != 0) {
    bmp->bColorKey = colorKeyFlag;
    bmp->wColorKey = colorKey;
  }
  return KQ_OK;
}
