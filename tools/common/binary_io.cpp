/*
 * Moves whole files between disk and memory and turns integers into little-endian bytes and back.
 * Reading and writing both look at the name with stat before they touch the file, and both report
 * failure by exception, so callers have no status to check.
 */
#include "binary_io.h"

#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "platform/file.h"

namespace assetio {

Bytes ReadFileBytes(const std::string& path) {
  // Asked first, so that a FIFO, a device or a folder is told apart from a
  // missing file; the open below refuses them again should the name change.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) throw AssetError("cannot open " + path);
  if (!S_ISREG(info.st_mode)) throw RefusedFile(path + " is not a regular file");
  platform::File file;
  if (!file.Open(platform::FromUtf8(path), platform::File::Mode::kRead)) throw AssetError("cannot open " + path);
  if (file.Size() > kMostInputBytes)
    throw RefusedFile(path + " is larger than " + std::to_string(kMostInputBytes >> 20) + " MB");
  Bytes bytes;
  if (!file.ReadAll(kMostInputBytes, &bytes)) throw AssetError("cannot read " + path);
  return bytes;
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  struct stat info;
  // A stat that fails lets the write go on, so a path that does not exist yet is created rather
  // than refused.
  if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    throw RefusedFile(path + " is not a regular file: nothing was written");
  // The length is passed on as 32 bits, so a larger size must be turned away before the cast could
  // cut it.
  if (bytes.size() > UINT32_MAX ||
      !platform::WriteFileAtomically(platform::FromUtf8(path), bytes.data(), static_cast<std::uint32_t>(bytes.size())))
    throw AssetError("cannot write " + path + ": it is left as it was");
}

void PutU16(Bytes& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low half first: 0x12345678 goes out as 78 56 34 12.
void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t GetU16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

// The caller must have four readable bytes at `at`. The upper half is widened before the shift,
// because a 16-bit value would be promoted to int, and 0x8000 << 16 does not fit one.
std::uint32_t GetU32(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(GetU16(at)) | (static_cast<std::uint32_t>(GetU16(at + 2)) << 16);
}

}  // namespace assetio
