// What a player must still see: the place, the angler and the float under the
// deepest night shading, a calm patch of water where the float rests, and
// whole fish inside their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "pack_support.h"

namespace packtest {
namespace {

// The deepest shading of an outing: darkness 30 at six steps each, subtracted
// from every channel.
constexpr int16_t kMidnightFade = -180;
constexpr int kVisibleLevel = 16;  // of 255, in the brightest channel

bool VisibleAtMidnight(uint16_t pixel) {
  const uint16_t shaded = CKQBitmapProc::SetPixelValue(pixel, kMidnightFade);
  const int red = (shaded >> 8) & 0xF8, green = (shaded >> 3) & 0xFC, blue = (shaded << 3) & 0xF8;
  return std::max({red, green, blue}) >= kVisibleLevel;
}

struct Area {
  uint32_t left, top, right, bottom;  // inclusive
};

class PackPictures : public ::testing::Test {
 protected:
  void SetUp() override { StartPlatform(); }
};

double VisibleShare(const _KQBMP& bmp, const std::vector<uint16_t>& palette, Area area, uint16_t key, bool keyed) {
  std::size_t visible = 0, shown = 0;
  for (uint32_t y = area.top; y <= area.bottom; ++y)
    for (uint32_t x = area.left; x <= area.right; ++x) {
      const uint16_t pixel = ColourAt(bmp, palette, x, y);
      if (keyed && pixel == key) continue;
      ++shown;
      visible += VisibleAtMidnight(pixel);
    }
  return shown == 0 ? 0 : static_cast<double>(visible) / shown;
}

TEST_F(PackPictures, EverySpotKeepsItsPlaceAndTheFloatsWaterAtMidnight) {
  // Scene areas: the whole frame, the angler's bank and where casts land.
  const Area whole{0, 0, 479, 319}, angler{240, 220, 359, 319}, landing{180, 150, 299, 246};
  for (int scene = 0; scene < 4; ++scene) {
    const _KQBMP bmp = LoadScene(scene, 0);
    SCOPED_TRACE("scene " + std::to_string(scene));
    EXPECT_GE(VisibleShare(bmp, {}, whole, 0, false), 0.35);
    EXPECT_GE(VisibleShare(bmp, {}, angler, 0, false), 0.25);
    EXPECT_GE(VisibleShare(bmp, {}, landing, 0, false), 0.6);
  }
}

TEST_F(PackPictures, AnglerAndFloatKeepALitRimAtMidnight) {
  struct Case {
    const char* file;
    Area area;
    double minimum;  // share of the shown pixels
  };
  const Area sprite{60, 120, 179, 219};  // the figure, within the rod's rim
  const Case cases[] = {
      {"throw0.shk", sprite, 0.06}, {"throw4.shk", sprite, 0.06},   {"down7.shk", sprite, 0.06},
      {"player00.shk", sprite, 0.06}, {"player30.shk", sprite, 0.06}, {"getfish1.shk", sprite, 0.06},
      // Every pixel of the float's antenna, the part above the water at rest.
      {"jji.shk", {3, 0, 4, 13}, 1.0},
  };
  for (const Case& c : cases) {
    _KQBMP bmp;
    ASSERT_EQ(CKQBitmapProc::LoadBitmapW(Wide(PackPath(c.file)).c_str(), &bmp, 0, 0), KQ_OK) << c.file;
    const bool keyed = std::string(c.file) != "jji.shk";
    EXPECT_GE(VisibleShare(bmp, {}, c.area, 0x001F, keyed), c.minimum) << c.file;
  }
}

TEST_F(PackPictures, WaterIsCalmWhereTheFloatRests) {
  // Nothing as bright as a glint where casts land, in any frame: the float's
  // two-pixel mark must be the only bright spot there.
  for (int scene = 0; scene < 4; ++scene)
    for (int frame = 0; frame < 8; ++frame) {
      const _KQBMP bmp = LoadScene(scene, frame);
      std::size_t glints = 0;
      for (uint32_t y = 150; y <= 246; ++y)
        for (uint32_t x = 180; x <= 299; ++x) {
          const uint16_t p = ColourAt(bmp, {}, x, y);
          glints += ((p >> 8) & 0xF8) >= 216 && ((p >> 3) & 0xFC) >= 216;
        }
      EXPECT_EQ(glints, 0u) << "scene " << scene << " frame " << frame;
    }
}

TEST_F(PackPictures, EveryFishStaysInsideItsCell) {
  // Only the line may reach the top edge; the fish keeps clear of the sides
  // and the bottom, so no tail is cut and no neighbour's fin shows.
  constexpr uint32_t kMargin = 4, kCell = 100;
  const std::vector<uint16_t> palette = PaletteEntries("palette.shp");
  for (const char* species : {"pirami", "bunga", "inga"})
    for (int frame = 1; frame <= 3; ++frame) {
      const std::string file = std::string(species) + "0" + std::to_string(frame) + ".shk";
      _KQBMP bmp;
      ASSERT_EQ(CKQBitmapProc::LoadBitmapW(Wide(PackPath(file)).c_str(), &bmp, 0, 0), KQ_OK) << file;
      for (uint32_t cell = 0; cell < 5; ++cell) {
        std::size_t outside = 0;
        for (uint32_t y = 0; y < bmp.dwHeight; ++y)
          for (uint32_t x = 0; x < kCell; ++x) {
            const bool nearEdge = x < kMargin || x >= kCell - kMargin || y >= bmp.dwHeight - kMargin;
            outside += nearEdge && ColourAt(bmp, palette, cell * kCell + x, y) != 0x001F;
          }
        EXPECT_EQ(outside, 0u) << file << " size " << cell;
      }
    }
}

}  // namespace
}  // namespace packtest
