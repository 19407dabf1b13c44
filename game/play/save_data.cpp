#include "play/save_data.h"

namespace {

constexpr size_t kPointsBytes = 4;
constexpr size_t kRecordBytes = 8;

uint32_t LittleEndian(const uint8_t* bytes) {
  return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

void AppendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

bool ReadSaveData(const uint8_t* bytes, size_t size, uint32_t* points, std::vector<Catch>* catches) {
  catches->clear();
  if (size < kPointsBytes || size > kMaxSaveBytes) return false;
  *points = LittleEndian(bytes);
  catches->reserve((size - kPointsBytes) / kRecordBytes);
  for (size_t at = kPointsBytes; size - at >= kRecordBytes; at += kRecordBytes) {
    const Catch record{.species = static_cast<int32_t>(LittleEndian(bytes + at + 4)),
                       .length = static_cast<int32_t>(LittleEndian(bytes + at))};
    // A species the game does not know has no picture or label: the catch is left out.
    if (!IsKnownSpecies(record.species)) continue;
    // Nor has a length no fish can have (a negative one would show as ten digits).
    if (!IsPossibleLength(record.length)) continue;
    catches->push_back(record);
  }
  return true;
}

std::vector<uint8_t> SaveDataBytes(uint32_t points, const std::vector<Catch>& keepNet) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kPointsBytes + kRecordBytes * keepNet.size());
  AppendLittleEndian(bytes, points);
  for (const Catch& node : keepNet) {
    AppendLittleEndian(bytes, static_cast<uint32_t>(node.length));
    AppendLittleEndian(bytes, static_cast<uint32_t>(node.species));
  }
  return bytes;
}
