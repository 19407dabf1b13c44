// Prints a digest of every JPEG picture in a folder as the platform decodes it,
// at both depths, so a WebAssembly build can be compared with the native one.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/image_decoder.h"

namespace {

// Holds one picture's whole file in memory plus a read position; Digest fills it, and Pull hands
// it out piece by piece as the decoder asks.
struct Reader {
  std::vector<uint8_t> bytes;
  size_t at = 0;
};

// Pull has no parameter that carries a Reader, so Digest must set this before it starts a decode.
Reader* current = nullptr;

uint32_t Pull(uint8_t* buffer, uint32_t size, int32_t) {
  // Clamping to what is left makes the end of data a short count, then 0: with 5000 bytes and
  // requests of 4096, the calls return 4096, 904 and 0.
  const size_t n = std::min<size_t>(size, current->bytes.size() - current->at);
  std::copy_n(current->bytes.begin() + static_cast<std::ptrdiff_t>(current->at), n, buffer);
  current->at += n;
  return static_cast<uint32_t>(n);
}

uint64_t Fnv1a(const uint8_t* data, size_t size) {
  uint64_t hash = 14695981039346656037ull;
  // XOR comes before the multiply, which wraps modulo 2^64; both builds need the same order to get
  // equal digests.
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
  return hash;
}

void Digest(const std::filesystem::path& path, int32_t depth) {
  std::ifstream in(path, std::ios::binary);
  Reader reader{{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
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
  const int32_t result = platform::image::DecompressImageIndirect(&request);
  platform::image::DibDescription d;
  if (result < 0 || !platform::image::GetDibDescription(dib, &d)) {
    std::printf("%s %d failed\n", path.filename().c_str(), depth);
    return;
  }
  // The hash spans full rows of rowBytes, so any padding at a row's end counts too.
  const size_t size = static_cast<size_t>(d.rowBytes) * static_cast<size_t>(d.height);
  std::printf("%s %d %dx%d %016llx\n", path.filename().c_str(), depth, d.width, d.height,
              static_cast<unsigned long long>(Fnv1a(d.bits, size)));
  platform::image::DeleteDib(dib);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: jpeg_digest DIR\n");
    return 2;
  }
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    if (entry.path().extension() == ".shj") pictures.push_back(entry.path());
  // Directory iteration order is unspecified, so sorting keeps the output of two builds comparable
  // line by line.
  std::sort(pictures.begin(), pictures.end());
  if (pictures.empty()) {
    std::fprintf(stderr, "no .shj pictures in %s\n", argv[1]);
    return 1;
  }
  for (const auto& picture : pictures) {
    Digest(picture, 24);
    Digest(picture, 16);
  }
  return 0;
}
