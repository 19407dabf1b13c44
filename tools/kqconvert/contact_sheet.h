// One PNG showing every picture of a pack with its name, for review.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binary_io.h"

namespace kqconvert {

struct SheetOptions {
  std::string paletteFile = "palette.shp";  // for 8-bit images, inside the pack
  std::vector<std::uint16_t> checkerKeys;   // shown as a checkerboard, like transparency
  std::string nameFilter;                   // only files whose name contains this
  int width = 1000;
  bool half = false;  // halve every picture (the labels stay legible)
};

// Cairo holds no image taller or wider than this.
constexpr std::int64_t kMostSheetSide = 32767;
// The sheet's own pixels, so that a sheet of any pack stays within a few
// hundred megabytes (the picture being drawn and the PNG beside it).
constexpr std::int64_t kMostSheetPixels = 16 << 20;
// A picture larger than this is shown as broken, never decoded.
constexpr std::uint64_t kMostTilePixels = 4 << 20;

// Reads every .shk and .shj of the directory, in name order; unreadable files
// appear as a red box with the error, so the sheet shows what is broken too.
// assetio::RefusedFile, before the sheet is allocated, for a sheet over the
// limits above or an input the readers refuse (not a regular file, too large,
// a JPEG of more scans than the game decodes).
assetio::Bytes ContactSheet(const std::string& packDirectory, const SheetOptions& options);

}  // namespace kqconvert
