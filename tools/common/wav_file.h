// PCM WAV. We always write the canonical 44-byte header (RIFF, a 16-byte "fmt "
// body, "data" with its length at offset 40), because the library's own reader
// takes exactly those 44 bytes on trust. Reading accepts any chunk order.
#pragma once

#include <cstdint>

#include "binary_io.h"

namespace assetio {

struct PcmSound {
  std::uint16_t channels = 1;
  std::uint32_t sampleRate = 22050;
  std::uint16_t bitsPerSample = 16;
  Bytes data;
};

constexpr std::size_t kCanonicalWavHeaderSize = 44;

Bytes EncodeCanonicalWav(const PcmSound& sound);
PcmSound DecodeWav(const Bytes& bytes);

}  // namespace assetio
