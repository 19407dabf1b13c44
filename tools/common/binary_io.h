// Little-endian byte helpers and whole-file reads and writes for the pack's formats.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetio {

using Bytes = std::vector<std::uint8_t>;

// Every reader and writer reports bad input with this, worded for the person at the console.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);

void PutU16(Bytes& out, std::uint16_t value);
void PutU32(Bytes& out, std::uint32_t value);
std::uint16_t GetU16(const std::uint8_t* at);
std::uint32_t GetU32(const std::uint8_t* at);

}  // namespace assetio
