// What the program needs of every file of the pack, written down as our own
// table: depth, size, keys, palette and length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace packtest {

enum class Kind { kImage, kPicture, kPalette, kSound };
enum class Depth { kAny, k8, k16 };

struct FileRule {
  std::string name;
  Kind kind = Kind::kImage;
  Depth depth = Depth::kAny;
  std::uint32_t width = 0, height = 0;        // exact, when not 0
  std::uint32_t minWidth = 0, minHeight = 0;  // when the game reads beyond what it draws
  std::uint32_t maxWidth = 0, maxHeight = 0;  // when taller or wider pictures would be cut or cover others
  bool keyed = false;                         // drawn with drawKey
  std::uint16_t drawKey = 0;
  std::string palette = "palette.shp";        // for 8-bit images
  int maxMilliseconds = 0;                    // sounds: longest useful length
};

const std::vector<FileRule>& PackTable();
const FileRule& Rule(const std::string& name);

}  // namespace packtest
