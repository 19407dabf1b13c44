// Loading the pack's files through the library, for the checks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kqlib.h"
#include "platform/headless.h"
#include "platform/runtime.h"

namespace packtest {

inline std::string PackPath(const std::string& name) { return std::string(TIDEWICK_PACK_DIR) + name; }
inline std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Frame `frame` of scene `scene` ("bg<scene><frame>.shj"), as the game loads it.
inline _KQBMP LoadScene(int scene, int frame) {
  _KQBMP bmp;
  const std::string name = "bg" + std::to_string(scene) + std::to_string(frame) + ".shj";
  EXPECT_EQ(CKQBitmapProc::LoadJPEG(Wide(PackPath(name)).c_str(), &bmp), KQ_OK) << name;
  return bmp;
}

inline void StartPlatform() {
  platform::RuntimeOptions options;
  options.backend = platform::BackendKind::kHeadless;
  options.programDir = Wide(TIDEWICK_PACK_DIR);
  platform::Start(options);
}

inline std::vector<uint16_t> PaletteEntries(const std::string& name) {
  _KQPALETTE* palette = CKQBitmapProc::LoadPalette(Wide(PackPath(name)).c_str());
  if (palette == nullptr) return {};
  std::vector<uint16_t> entries(palette->pEntries, palette->pEntries + palette->nCount);
  KQReleasePalette(palette);
  return entries;
}

// The pixel's colour: itself in a 16-bit image, its palette entry in an 8-bit one.
inline uint16_t ColourAt(const _KQBMP& bmp, const std::vector<uint16_t>& palette, uint32_t x, uint32_t y) {
  const std::size_t i = static_cast<std::size_t>(y) * bmp.dwWidth + x;
  if (bmp.wBitCount == 8) return palette.at(bmp.pBits[i]);
  return static_cast<uint16_t>(bmp.pBits[2 * i] | (bmp.pBits[2 * i + 1] << 8));
}

}  // namespace packtest
