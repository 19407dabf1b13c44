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

// Reads every .shk and .shj of the directory, in name order; unreadable files
// appear as a red box with the error, so the sheet shows what is broken too.
assetio::Bytes ContactSheet(const std::string& packDirectory, const SheetOptions& options);

}  // namespace kqconvert
