// The save reader alone, on any bytes: it takes the points and every record of
// a known species in file order, and what it took writes back to bytes that
// read the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "play/save_data.h"

namespace {

int32_t Field(const uint8_t* data, size_t at) {
  const uint8_t b[4] = {data[at], data[at + 1], data[at + 2], data[at + 3]};
  return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t points = 0;
  std::vector<Catch> catches;
  if (!ReadSaveData(data, size, &points, &catches)) {
    if (size >= 4 && size <= kMaxSaveBytes) std::abort();
    return 0;
  }
  if (points != static_cast<uint32_t>(Field(data, 0))) std::abort();
  size_t next = 0;
  for (size_t at = 4; at + 8 <= size; at += 8) {
    const int32_t length = Field(data, at);
    const int32_t species = Field(data, at + 4);
    if (!IsKnownSpecies(species) || !IsPossibleLength(length)) continue;
    if (next >= catches.size() || catches[next].length != length || catches[next].species != species) {
      std::abort();
    }
    ++next;
  }
  if (next != catches.size()) std::abort();

  const std::vector<uint8_t> written = SaveDataBytes(points, catches);
  uint32_t pointsAgain = 0;
  std::vector<Catch> again;
  if (!ReadSaveData(written.data(), written.size(), &pointsAgain, &again) || pointsAgain != points ||
      again != catches) {
    std::abort();
  }
  return 0;
}
