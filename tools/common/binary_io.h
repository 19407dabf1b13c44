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

// A file the tools will not take at all (not a regular file, over a limit),
// as apart from one that is merely broken.
struct RefusedFile : AssetError {
  using AssetError::AssetError;
};

// Larger than any picture or sound of a pack, with room to spare.
constexpr std::uint64_t kMostInputBytes = 64u << 20;

// A regular file of at most kMostInputBytes, never waited on: RefusedFile
// for anything else, AssetError when it cannot be read.
Bytes ReadFileBytes(const std::string& path);
// Replaces `path` whole, or leaves it byte for byte as it was: the durable
// replace the game itself writes with. RefusedFile when something other than
// a regular file holds the name, which a rename would put aside.
void WriteFileBytes(const std::string& path, const Bytes& bytes);

void PutU16(Bytes& out, std::uint16_t value);
void PutU32(Bytes& out, std::uint32_t value);
std::uint16_t GetU16(const std::uint8_t* at);
std::uint32_t GetU32(const std::uint8_t* at);

}  // namespace assetio
