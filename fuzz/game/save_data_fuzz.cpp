// The save reader alone, on any bytes: it takes the points and every record of
// a known species in file order, and what it took writes back to bytes that
// read the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "play/save_data.h"

namespace {

int32_t Field(const uint8_t* data, size_t at) {
  const uint8_t b[4] = {data[at], data[at + 1], data[at + 2], data[at + 3]};
  return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// The catches as a keep net, newest last.
std::vector<std::unique_ptr<KeepNetNode>> AsKeepNet(const std::vector<SavedCatch>& catches) {
  std::vector<std::unique_ptr<KeepNetNode>> nodes;
  for (const SavedCatch& c : catches) nodes.push_back(std::make_unique<KeepNetNode>(KeepNetNode{c.species, c.length, nullptr}));
  for (size_t i = 1; i < nodes.size(); ++i) nodes[i - 1]->next = nodes[i].get();
  return nodes;
}

bool Same(const std::vector<SavedCatch>& a, const std::vector<SavedCatch>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].length != b[i].length || a[i].species != b[i].species) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t points = 0;
  std::vector<SavedCatch> catches;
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

  const auto keepNet = AsKeepNet(catches);
  const std::vector<uint8_t> written = SaveDataBytes(points, keepNet.empty() ? nullptr : keepNet.front().get());
  uint32_t pointsAgain = 0;
  std::vector<SavedCatch> again;
  if (!ReadSaveData(written.data(), written.size(), &pointsAgain, &again) || pointsAgain != points ||
      !Same(again, catches)) {
    std::abort();
  }
  return 0;
}
