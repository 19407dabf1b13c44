// Prints digests of what the platform's codecs make of every JPEG picture in a
// folder: the decodes at both depths, the display's checksum (CRC-32) of the 16-bit one and
// the PNG written from it, so a WebAssembly build can be compared with the native one.
// Usage: codec_digest PICTURES_DIR SCRATCH_DIR
#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image_decoder.h"
#include "png_writer.h"

namespace {

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Reader {
  std::vector<uint8_t> bytes;
  size_t at = 0;
};
// Pull receives no pointer to its source, so the source is passed through this global. It is valid
// only while Decode runs, and two decodes must not overlap.
Reader* current = nullptr;

// Hands out the file piece by piece and returns 0 once it is used up. With requests of 4096 bytes,
// a 10,000-byte file yields 4096, 4096, 1808 and then 0.
uint32_t Pull(uint8_t* buffer, uint32_t size, int32_t) {
  const size_t n = std::min<size_t>(size, current->bytes.size() - current->at);
  std::copy_n(current->bytes.begin() + static_cast<std::ptrdiff_t>(current->at), n, buffer);
  current->at += n;
  return static_cast<uint32_t>(n);
}

// The 64-bit FNV-1a hash: xor first, then multiply, with the product wrapping modulo 2^64. Empty
// input returns the start value.
uint64_t Fnv1a(const uint8_t* data, size_t size) {
  uint64_t hash = 14695981039346656037ull;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
  return hash;
}

// The decoded bitmap, or null; DeleteDib releases it.
platform::image::DibHandle Decode(const std::vector<uint8_t>& file, int32_t depth) {
  // Reader and buffer are locals, so the decoder may use them only until the call below returns.
  Reader reader{file};
  current = &reader;
  uint8_t buffer[4096];
  platform::image::DibHandle dib = nullptr;
  platform::image::DecompressRequest request;
  request.pbBuffer = buffer;
  request.dwBufferMax = sizeof buffer;
  request.phBM = &dib;
  request.iBitDepth = depth;
  request.iScale = 100;
  request.iMaxWidth = 1024;
  request.iMaxHeight = 768;
  request.pfnGetData = Pull;
  return platform::image::DecompressImageIndirect(&request) < 0 ? nullptr : dib;
}

// The 16-bit decode, upright, written as PNG; its bytes.
std::vector<uint8_t> AsPng(const platform::image::DibDescription& d, const std::filesystem::path& scratch) {
  std::vector<uint16_t> upright(static_cast<size_t>(d.width) * static_cast<size_t>(d.height));
  for (int32_t r = 0; r < d.height; ++r) {
    // Rows are stored bottom-up: with a height of 320, output row 0 comes from stored row 319. The
    // step is rowBytes, because a stored row may be longer than its pixels.
    const uint8_t* row = d.bits + static_cast<size_t>(d.height - 1 - r) * static_cast<size_t>(d.rowBytes);
    for (int32_t x = 0; x < d.width; ++x)
      upright[static_cast<size_t>(r) * static_cast<size_t>(d.width) + static_cast<size_t>(x)] =
          static_cast<uint16_t>(row[2 * x] | (row[2 * x + 1] << 8));
  }
  // The same scratch file is overwritten for each picture, so it must be read back before the next
  // one.
  const std::filesystem::path png = scratch / "digest.png";
  // On failure the result is empty, and the digest line then shows a PNG size of 0.
  if (!platform::detail::WritePng565(png.string(), upright.data(), d.width, d.height)) return {};
  return ReadAll(png);
}

void Digest(const std::filesystem::path& picture, const std::filesystem::path& scratch) {
  const std::vector<uint8_t> file = ReadAll(picture);
  const std::string name = picture.filename().string();
  for (int32_t depth : {24, 16}) {
    platform::image::DibHandle dib = Decode(file, depth);
    platform::image::DibDescription d;
    if (dib == nullptr || !platform::image::GetDibDescription(dib, &d)) {
      // A failed decode gets its own line, so it shows up when two outputs are compared, and the
      // other depth is still tried.
      std::printf("%s %d failed\n", name.c_str(), depth);
      continue;
    }
    // Covers whole rows as stored, including any padding, so padding bytes affect both the hash
    // and the CRC.
    const size_t size = static_cast<size_t>(d.rowBytes) * static_cast<size_t>(d.height);
    std::printf("%s %d %dx%d %016llx", name.c_str(), depth, d.width, d.height,
                static_cast<unsigned long long>(Fnv1a(d.bits, size)));
    if (depth == 16) {
      const std::vector<uint8_t> png = AsPng(d, scratch);
      std::printf(" crc32 %08x png %zu %016llx", libdeflate_crc32(0, d.bits, size), png.size(),
                  static_cast<unsigned long long>(Fnv1a(png.data(), png.size())));
    }
    std::printf("\n");
    // Must stay after the last use of d.bits, which the hash, the CRC and AsPng all read.
    platform::image::DeleteDib(dib);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: codec_digest PICTURES_DIR SCRATCH_DIR\n");
    return 2;
  }
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    if (entry.path().extension() == ".shj") pictures.push_back(entry.path());
  // Directory order differs between systems; sorting keeps the output lines of two builds
  // comparable.
  std::sort(pictures.begin(), pictures.end());
  if (pictures.empty()) {
    std::fprintf(stderr, "no .shj pictures in %s\n", argv[1]);
    return 1;
  }
  // AsPng writes into this folder, so it must exist before the first digest; one that is already
  // there is fine.
  std::filesystem::create_directories(argv[2]);
  for (const auto& picture : pictures) Digest(picture, argv[2]);
  return 0;
}
