// Fixture files written by the tests themselves, and random bitmaps.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kqlib.h"
#include "simd_level.h"

namespace kqtest {

using Bytes = std::vector<uint8_t>;

// A fresh directory for this test program; also the program directory of the headless platform.
const std::wstring& Dir();
// Starts the headless platform afresh with Dir() as the program directory.
void StartHeadless(bool rotated = false);
std::wstring Write(const std::string& name, const Bytes& bytes);

void Put16(Bytes* out, uint16_t v);
void Put32(Bytes* out, uint32_t v);

// A raw picture with any header and any pixel bytes, for the malformed files
// that the pack's own writer refuses to make.
Bytes RawImage(uint32_t width, uint32_t height, uint16_t bits, const Bytes& pixels);
// A BMP with only the fields the loader reads filled in; the data follows the
// 54-byte header, or offBits when that lies further on.
Bytes Bmp(uint32_t width, uint32_t height, uint16_t bits, uint32_t sizeImage, const Bytes& data, uint32_t offBits = 54);
Bytes PaletteFile(uint8_t countByte, const std::vector<uint16_t>& entries);
Bytes Wave(uint32_t dataLength, const Bytes& samples);
// A baseline JPEG; rgb(x, y) gives 0x00RRGGBB.
Bytes Jpeg(int width, int height, const std::function<uint32_t(int, int)>& rgb, int quality = 90);

std::vector<uint16_t> Pixels16(const _KQBMP& bmp);

// A bitmap of random pixels drawn from `colours` distinct values (0: any value).
void Random16(_KQBMP* bmp, uint32_t width, uint32_t height, std::mt19937& rng, int colours = 0);
void Random8(_KQBMP* bmp, uint32_t width, uint32_t height, std::mt19937& rng);

// Makes a palette current for the lifetime of the object, then releases it.
class CurrentPalette {
 public:
  explicit CurrentPalette(const std::vector<uint16_t>& entries);
  ~CurrentPalette();
  CurrentPalette(const CurrentPalette&) = delete;
  CurrentPalette& operator=(const CurrentPalette&) = delete;
  _KQPALETTE* get() const { return palette_; }

 private:
  _KQPALETTE* palette_;
};

// Every vector-unit level this processor has, the portable loops first.
std::vector<kqlib::SimdLevel> Levels();
const char* Name(kqlib::SimdLevel level);

// Runs the row kernels at one level for the lifetime of the object.
class SimdScope {
 public:
  explicit SimdScope(kqlib::SimdLevel level) { kqlib::SetSimdLevel(level); }
  ~SimdScope() { kqlib::SetSimdLevel(kqlib::DetectedSimdLevel()); }
  SimdScope(const SimdScope&) = delete;
  SimdScope& operator=(const SimdScope&) = delete;
};

}  // namespace kqtest
