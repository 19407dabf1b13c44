// Rules of the pack that go beyond one file's header: where key colours may
// occur, pictures that must line up with each other, colours that brightness
// changes would turn into a key, and reproducible generation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "binary_io.h"
#include "pack_support.h"
#include "pack_table.h"
#include "temp_dir.h"

namespace packtest {
namespace {

struct Loaded {
  _KQBMP bmp;
  std::vector<uint16_t> palette;
  uint16_t At(uint32_t x, uint32_t y) const { return ColourAt(bmp, palette, x, y); }
};

std::unique_ptr<Loaded> Load(const std::string& name) {
  auto loaded = std::make_unique<Loaded>();
  EXPECT_EQ(CKQBitmapProc::LoadBitmapW(Wide(PackPath(name)).c_str(), &loaded->bmp, 0, 0), KQ_OK) << name;
  loaded->palette = PaletteEntries(Rule(name).palette);
  return loaded;
}

class PackRules : public ::testing::Test {
 protected:
  void SetUp() override { StartPlatform(); }
};

// Where a colour may appear: `allowed` says for each pixel whether it may have it.
struct KeyPlacement {
  const char* file;
  uint16_t colour;
  std::function<bool(uint32_t x, uint32_t y, uint32_t w, uint32_t h)> allowed;
};

TEST_F(PackRules, KeyColoursOnlyWhereTheyAreMeant) {
  auto nowhere = [](uint32_t, uint32_t, uint32_t, uint32_t) { return false; };
  const KeyPlacement cases[] = {
      // The panels slide in without the background being restored: a key further in would smear.
      {"choice.shk", 0xF800, [](uint32_t x, uint32_t, uint32_t, uint32_t) { return x < 10; }},
      {"ob01.shk", 0x001F, [](uint32_t x, uint32_t, uint32_t, uint32_t) { return x < 15; }},
      // Above tension 100 the frame is drawn unkeyed: only its interior may be key.
      {"frame.shk", 0xFFDF,
       [](uint32_t x, uint32_t y, uint32_t w, uint32_t h) { return x > 0 && y > 0 && x + 1 < w && y + 1 < h; }},
      // Drawn without a key although loaded with one: a key colour would show as pure blue.
      {"bgbait.shk", 0x001F, nowhere}, {"bgfloat.shk", 0x001F, nowhere}, {"obtno.shk", 0x001F, nowhere},
      // Brightened without a key, drawn with one: they must be opaque plates.
      {"snwg.shk", 0x001F, nowhere}, {"sldg.shk", 0x001F, nowhere},
      // Faded with black as a key under the options.
      {"mmb01.shk", 0x0000, nowhere},
      // Brightness level 5 turns this colour into the scroll's key.
      {"cdscr.shk", 0x003F, nowhere},
  };
  for (const KeyPlacement& c : cases) {
    const auto image = Load(c.file);
    const uint32_t w = image->bmp.dwWidth, h = image->bmp.dwHeight;
    std::size_t misplaced = 0;
    for (uint32_t y = 0; y < h; ++y)
      for (uint32_t x = 0; x < w; ++x) misplaced += image->At(x, y) == c.colour && !c.allowed(x, y, w, h);
    EXPECT_EQ(misplaced, 0u) << c.file;
  }
}

TEST_F(PackRules, LogoSurvivesTheStrongestBrightening) {
  const auto logo = Load("twslg01.shk");
  std::size_t vanishing = 0, visible = 0;
  for (uint32_t y = 0; y < logo->bmp.dwHeight; ++y)
    for (uint32_t x = 0; x < logo->bmp.dwWidth; ++x) {
      const uint16_t pixel = logo->At(x, y);
      if (pixel == 0xFFFF) continue;
      ++visible;
      vanishing += CKQBitmapProc::SetPixelValue(pixel, 100) == 0xFFFF;
    }
  EXPECT_GT(visible, 1000u);
  EXPECT_EQ(vanishing, 0u);
}

TEST_F(PackRules, OptionsPanelLeavesTheLogoWhole) {
  // The logo stands at (14, 6) on the menu; the options panel opens over it
  // from (45, 50).
  const auto logo = Load("twslg01.shk");
  std::size_t covered = 0;
  for (uint32_t y = 50 - 6; y < logo->bmp.dwHeight; ++y)
    for (uint32_t x = 45 - 14; x < logo->bmp.dwWidth; ++x) covered += logo->At(x, y) != 0xFFFF;
  EXPECT_EQ(covered, 0u);
}

TEST_F(PackRules, FamiliesShareOneLayout) {
  const std::vector<std::vector<std::string>> families = {
      {"mwcu.shk", "mwcd.shk"}, {"mbtnmu.shk", "mbtnmd.shk"}, {"msa01.shk", "msa02.shk", "msa03.shk"},
      {"pirami01.shk", "pirami02.shk", "pirami03.shk", "bunga01.shk", "bunga02.shk", "bunga03.shk", "inga01.shk",
       "inga02.shk", "inga03.shk"}};
  for (const auto& family : families) {
    const auto first = Load(family[0]);
    for (const std::string& member : family) {
      const auto other = Load(member);
      EXPECT_EQ(other->bmp.dwWidth, first->bmp.dwWidth) << member;
      EXPECT_EQ(other->bmp.dwHeight, first->bmp.dwHeight) << member;
    }
  }
}

TEST_F(PackRules, LitMenuDiffersOnlyInsideTheEntries) {
  const auto menu = Load("mmb01.shk"), lit = Load("mmb01p.shk");
  const uint32_t rows[6][2] = {{77, 97}, {102, 122}, {128, 148}, {153, 173}, {177, 197}, {202, 222}};
  std::size_t outside = 0, inside = 0;
  for (uint32_t y = 0; y < 320; ++y)
    for (uint32_t x = 0; x < 240; ++x) {
      bool inEntry = false;
      for (const auto& row : rows) inEntry = inEntry || (x >= 142 && x <= 235 && y >= row[0] && y <= row[1]);
      const bool differs = menu->At(x, y) != lit->At(x, y);
      (inEntry ? inside : outside) += differs;
    }
  EXPECT_EQ(outside, 0u);
  EXPECT_GT(inside, 6u * 500);
}

TEST_F(PackRules, MapWaterFramesKeepTheLandStill) {
  // Pixels that change between frames must be water, so the same pixels change
  // between every pair; the marker positions themselves stay land or water alike.
  const auto base = Load("msa01.shk"), extreme = Load("msa03.shk");
  std::size_t changed = 0;
  for (uint32_t y = 0; y < 320; ++y)
    for (uint32_t x = 0; x < 240; ++x) changed += base->At(x, y) != extreme->At(x, y);
  EXPECT_GT(changed, 500u);        // the water moves
  EXPECT_LT(changed, 240u * 320 / 3);  // the land does not
}

TEST_F(PackRules, MapHourButtonsShowTheirHour) {
  // The four hour buttons of the map's panel, 6:00 to 24:00, as the map cuts
  // them; the pressed panel's frame round each is left out.
  const uint32_t slots[4][4] = {{29, 0, 36, 38}, {29, 38, 36, 39}, {65, 37, 40, 39}, {65, 0, 40, 38}};
  for (const char* file : {"mwcu.shk", "mwcd.shk"}) {
    const auto panel = Load(file);
    double sunRow[4] = {};
    std::size_t red[4] = {}, moon[4] = {};
    for (int i = 0; i < 4; ++i) {
      std::size_t sun = 0;
      for (uint32_t y = slots[i][1] + 5; y + 5 < slots[i][1] + slots[i][3]; ++y)
        for (uint32_t x = slots[i][0] + 5; x + 5 < slots[i][0] + slots[i][2]; ++x) {
          const uint16_t p = panel->At(x, y);
          const int r = (p >> 8) & 0xF8, g = (p >> 3) & 0xFC, b = (p << 3) & 0xF8;
          const bool yellow = r >= 240 && g >= 200 && g < 232 && b < 120, orange = r >= 240 && g >= 120 && g < 160 && b < 80;
          if (yellow || orange) {
            sunRow[i] += y - slots[i][1];
            ++sun;
          }
          red[i] += orange;
          moon[i] += r >= 232 && g >= 224 && b >= 160 && b < 184;
        }
      sunRow[i] = sun == 0 ? -1 : sunRow[i] / static_cast<double>(sun);
    }
    EXPECT_LT(sunRow[1], sunRow[0] - 4) << file << ": the noon sun stands higher than the morning one";
    EXPECT_LT(sunRow[1], sunRow[2] - 4) << file << ": and higher than the evening one";
    EXPECT_GT(red[2], 20u) << file << ": the evening sun is red";
    EXPECT_EQ(red[0] + red[1] + red[3], 0u) << file;
    EXPECT_GT(moon[3], 20u) << file << ": the moon at midnight";
    EXPECT_EQ(sunRow[3], -1) << file << ": and no sun";
  }
}

TEST_F(PackRules, StripsCutIntoEqualPieces) {
  const std::pair<const char*, uint32_t> strips[] = {{"number.shk", 10}, {"time.shk", 12}, {"pirami01.shk", 5}};
  for (const auto& [file, pieces] : strips) {
    const auto strip = Load(file);
    EXPECT_EQ(strip->bmp.dwWidth % pieces, 0u) << file;
  }
  EXPECT_EQ(Load("pirami01.shk")->bmp.dwWidth / 5, 100u);  // the keep net's cell width
}

TEST_F(PackRules, GaugeBarIsUniformFromTopToBottom) {
  // The bar is always shown from its top row, so a vertical gradient would move with it.
  const auto bar = Load("graph.shk");
  for (uint32_t x = 0; x < bar->bmp.dwWidth; ++x)
    for (uint32_t y = 1; y < bar->bmp.dwHeight; ++y) ASSERT_EQ(bar->At(x, y), bar->At(x, 0)) << x << "," << y;
}

TEST_F(PackRules, AnglerSpritesShareOneCanvasWithHandsOnTheRodBase) {
  // 240 x 220: the figure in the middle of the lowest 100 rows, the rod's rim round it.
  struct Hands {
    const char* file;
    uint32_t x, y;  // rod base in sprite coordinates
  };
  const Hands cases[] = {{"throw0.shk", 140, 200}, {"throw7.shk", 140, 200}, {"down0.shk", 110, 219},
                         {"down1.shk", 100, 219},  {"down7.shk", 90, 219},  {"player00.shk", 85, 180},
                         {"player10.shk", 100, 177}, {"player20.shk", 110, 177}, {"player30.shk", 130, 177},
                         {"getfish0.shk", 120, 219}};
  for (const Hands& c : cases) {
    const auto sprite = Load(c.file);
    EXPECT_EQ(sprite->bmp.dwWidth, 240u) << c.file;
    EXPECT_EQ(sprite->bmp.dwHeight, 220u) << c.file;
    if (std::string(c.file).rfind("getfish", 0) == 0) continue;  // no rod of the game's in the landing
    EXPECT_NE(sprite->At(c.x, c.y), 0x001F) << c.file << ": the rod base is not covered";
  }
}

TEST_F(PackRules, FloatCloseUpSitsInTheInsetAirWithoutAFrame) {
  // The float's picture is drawn as a rectangle at inset column 23 above the
  // waterline (inset row 35): its sides must be the inset's own air. The last
  // rows cover the bright surface line, where the float breaks the surface.
  const auto floatBody = Load("jji.shk"), inset = Load("swbg00.shk");
  for (uint32_t row = 0; row < 24; ++row) {
    const uint32_t insetRow = 35 - 28 + row;
    EXPECT_EQ(floatBody->At(0, row), inset->At(23, insetRow)) << row;
    EXPECT_EQ(floatBody->At(floatBody->bmp.dwWidth - 1, row), inset->At(23 + floatBody->bmp.dwWidth - 1, insetRow)) << row;
  }
}

TEST(PackGeneration, IsReproducible) {
  const tidewick::test::TempDir again("tidewick-pack-again");
  const std::string command = std::string(TIDEWICK_ASSETGEN) + " " + again.Path().string() + " > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const FileRule& rule : PackTable())
    EXPECT_EQ(assetio::ReadFileBytes((again / rule.name).string()), assetio::ReadFileBytes(PackPath(rule.name)))
        << rule.name;
}

}  // namespace
}  // namespace packtest
