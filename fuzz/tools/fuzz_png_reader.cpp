// Any bytes offered as a PNG must convert or be refused, never read out of bounds.
#include <cstddef>
#include <cstdint>

#include "commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const assetio::Bytes bytes(data, data + size);
  try {
    kqconvert::PngToShk(bytes, {{0x001F}, std::nullopt});
    const assetio::Bytes shk = kqconvert::PngToShk(bytes, {{0x001F}, assetio::Palette{{0x001F, 0xFFFF, 0x0000}}});
    kqconvert::ShkToPng(shk, {0x001F, assetio::Palette{{0x001F, 0xFFFF, 0x0000}}});
  } catch (const assetio::AssetError&) {
  }
  try {
    kqconvert::ShkToPng(bytes, {std::nullopt, assetio::Palette{{1, 2, 3}}});
  } catch (const assetio::AssetError&) {
  }
  return 0;
}
