// Any bytes offered as a WAV must convert or be refused, never read out of bounds.
#include <cstddef>
#include <cstdint>

#include "commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    kqconvert::WavToShw(assetio::Bytes(data, data + size));
  } catch (const assetio::AssetError&) {
  }
  return 0;
}
