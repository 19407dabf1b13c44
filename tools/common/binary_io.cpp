/*
 * Reads and writes whole files, turning each failure into an AssetError that names the path, and
 * packs integers low byte first whatever the host's byte order.
 */
#include "binary_io.h"

#include <cstdio>
#include <memory>

namespace assetio {

namespace {
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

Bytes ReadFileBytes(const std::string& path) {
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) throw AssetError("cannot open " + path);
  Bytes bytes;
  std::uint8_t chunk[65536];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
  if (std::ferror(file.get())) throw AssetError("cannot read " + path);
  return bytes;
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
  FilePtr file(std::fopen(path.c_str(), "wb"));
  if (!file) throw AssetError("cannot create " + path);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) throw AssetError("cannot write " + path);
  // Closing flushes buffered bytes, so a full disk may show up only here. release() comes first so
  // that FileCloser does not close the file a second time.
  if (std::fclose(file.release()) != 0) throw AssetError("cannot finish writing " + path);
}

void PutU16(Bytes& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(Bytes& out, std::uint32_t value) {
  // Low half first: 0x12345678 is stored as 78 56 34 12.
  PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

std::uint16_t GetU16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

std::uint32_t GetU32(const std::uint8_t* at) {
  // The upper half is widened before the shift, which would otherwise run into the sign bit of an
  // int. The caller must provide four readable bytes.
  return static_cast<std::uint32_t>(GetU16(at)) | (static_cast<std::uint32_t>(GetU16(at + 2)) << 16);
}

}  // namespace assetio
