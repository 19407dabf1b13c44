// Every file of the pack exists and loads through the library with the depth,
// size, keys and length the program relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <fstream>
#include <iterator>

#include "binary_io.h"
#include "pack_support.h"
#include "pack_table.h"

namespace packtest {
namespace {

// Each row of the pack table becomes one test.
class PackFile : public ::testing::TestWithParam<FileRule> {
 protected:
  void SetUp() override { StartPlatform(); }
};

// A zero in an exact or largest size means no demand, so those are skipped. A smallest size of
// zero needs no such test, since any size meets it.
void CheckSize(const FileRule& rule, uint32_t width, uint32_t height) {
  if (rule.width) {
    EXPECT_EQ(width, rule.width);
  }
  if (rule.height) {
    EXPECT_EQ(height, rule.height);
  }
  EXPECT_GE(width, rule.minWidth);
  EXPECT_GE(height, rule.minHeight);
  if (rule.maxWidth) {
    EXPECT_LE(width, rule.maxWidth);
  }
  if (rule.maxHeight) {
    EXPECT_LE(height, rule.maxHeight);
  }
}

void CheckImage(const FileRule& rule) {
  _KQBMP bmp;
  ASSERT_EQ(CKQBitmapProc::LoadBitmapW(Wide(PackPath(rule.name)).c_str(), &bmp, 0, 0), KQ_OK);
  ASSERT_TRUE(bmp.bValid);
  if (rule.depth == Depth::k8) {
    EXPECT_EQ(bmp.wBitCount, 8);
  }
  if (rule.depth == Depth::k16) {
    EXPECT_EQ(bmp.wBitCount, 16);
  }
  CheckSize(rule, bmp.dwWidth, bmp.dwHeight);
  const std::vector<uint16_t> palette = PaletteEntries(rule.palette);
  // Pixels of 8 bits are palette indices, so the full 256 entries must be there before colours are
  // looked up. A 16-bit image passes without a palette.
  if (bmp.wBitCount == 8) {
    ASSERT_EQ(palette.size(), 256u);
  }
  std::size_t keyPixels = 0;
  for (uint32_t y = 0; y < bmp.dwHeight; ++y)
    for (uint32_t x = 0; x < bmp.dwWidth; ++x) keyPixels += ColourAt(bmp, palette, x, y) == rule.drawKey;
  // Widened before the multiplication, so that the product is not computed in 32 bits.
  const std::size_t all = static_cast<std::size_t>(bmp.dwWidth) * bmp.dwHeight;
  if (rule.keyed) {
    // Pressed and lit parts cut from their panels may be fully opaque; everything
    // else has a shape, and nothing may be all key.
    EXPECT_LT(keyPixels, all) << "nothing visible";
  }
}

void CheckPicture(const FileRule& rule) {
  // Cleared so that the message box check below sees only what this load raised.
  platform::headless::ClearTrace();
  _KQBMP bmp;
  ASSERT_EQ(CKQBitmapProc::LoadJPEG(Wide(PackPath(rule.name)).c_str(), &bmp), KQ_OK);
  EXPECT_TRUE(platform::headless::TraceEvents("msgbox").empty());
  ASSERT_TRUE(bmp.bValid);
  EXPECT_EQ(bmp.wBitCount, 16);
  CheckSize(rule, bmp.dwWidth, bmp.dwHeight);
  // Baseline, not progressive: the start-of-frame marker is SOF0.
  const assetio::Bytes bytes = assetio::ReadFileBytes(PackPath(rule.name));
  // The whole file is searched, not just its headers. In JPEG's compressed data an FF is followed
  // by 00 or a restart marker, so neither pair can turn up there by chance.
  const uint8_t sof0[] = {0xFF, 0xC0}, sof2[] = {0xFF, 0xC2};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), std::begin(sof0), std::end(sof0)), bytes.end());
  EXPECT_EQ(std::search(bytes.begin(), bytes.end(), std::begin(sof2), std::end(sof2)), bytes.end());
}

void CheckPalette(const FileRule& rule) {
  const assetio::Bytes bytes = assetio::ReadFileBytes(PackPath(rule.name));
  EXPECT_EQ(bytes.size(), 515u);
  const std::vector<uint16_t> entries = PaletteEntries(rule.name);
  ASSERT_EQ(entries.size(), 256u);
  // Image checks compare colours, not indices, so a second entry of 0x001F would make another
  // index count as key wherever that is the draw key.
  EXPECT_EQ(std::count(entries.begin(), entries.end(), 0x001F), 1);
  if (rule.name == "palette.shp") {
    EXPECT_EQ(std::count(entries.begin(), entries.end(), 0xFFDF), 1);
  }
}

void CheckSound(const FileRule& rule) {
  const assetio::Bytes bytes = assetio::ReadFileBytes(PackPath(rule.name));
  // Must hold before the fixed offsets below are read, the last of which ends at byte 43. It also
  // asks for at least 2 bytes of data after the 44 of the header.
  ASSERT_GE(bytes.size(), 46u);
  auto tagAt = [&bytes](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
  EXPECT_EQ(tagAt(0), "RIFF");
  // The RIFF length leaves out its own tag and length field: a file of 1044 bytes holds 1036 here
  // and 1000 as its data length.
  EXPECT_EQ(assetio::GetU32(&bytes[4]), bytes.size() - 8);
  EXPECT_EQ(tagAt(8), "WAVE");
  EXPECT_EQ(tagAt(12), "fmt ");
  // The format chunk starts at 12 and takes 8 + 16 bytes, which puts the data tag at 36 and the
  // first sample at 44. A longer chunk would shift both.
  EXPECT_EQ(assetio::GetU32(&bytes[16]), 16u);
  EXPECT_EQ(assetio::GetU16(&bytes[20]), 1);  // PCM
  EXPECT_EQ(assetio::GetU16(&bytes[22]), 1);  // mono
  EXPECT_EQ(tagAt(36), "data");
  const uint32_t dataLength = assetio::GetU32(&bytes[40]);
  EXPECT_EQ(dataLength, bytes.size() - 44);
  CKQSound sound;
  uint32_t size = 0;
  uint8_t* data = sound.LoadWave(Wide(PackPath(rule.name)).c_str(), &size);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, dataLength);
  // The buffer goes back through the object that loaded it; only its size is needed from here on.
  sound.ClearBuffer(data);
  // A double, so that the division below keeps its fraction: 11025 bytes at 22050 per second come
  // to 500 ms.
  const double bytesPerSecond = assetio::GetU32(&bytes[28]);
  EXPECT_LE(dataLength / bytesPerSecond * 1000, rule.maxMilliseconds);
}

TEST_P(PackFile, LoadsAsTheProgramNeedsIt) {
  const FileRule& rule = GetParam();
  // Comes first so that an absent file is reported as missing, not as a failed load.
  ASSERT_TRUE(std::ifstream(PackPath(rule.name)).good()) << "missing";
  switch (rule.kind) {
    case Kind::kImage: CheckImage(rule); break;
    case Kind::kPicture: CheckPicture(rule); break;
    case Kind::kPalette: CheckPalette(rule); break;
    case Kind::kSound: CheckSound(rule); break;
  }
}

std::string TestName(const ::testing::TestParamInfo<FileRule>& info) {
  std::string name = info.param.name;
  // GoogleTest allows only letters, digits and underscores in these names, so palette.shp becomes
  // palette_shp. Two files whose names differ only in a dot and an underscore would clash.
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFile, PackFile, ::testing::ValuesIn(PackTable()), TestName);

// The pack holds exactly the files of the table: nothing missing, nothing stray
// (a shipped save or settings file would change the first run).
TEST(PackTable, MatchesTheFilesInThePack) {
  std::set<std::string> expected, found;
  for (const FileRule& rule : PackTable()) expected.insert(rule.name);
  for (const auto& entry : std::filesystem::directory_iterator(TIDEWICK_PACK_DIR)) {
    const std::string extension = entry.path().extension().string();
    // Other extensions are left out of the comparison, which is why the save file gets a check of
    // its own below.
    if (extension == ".shk" || extension == ".shj" || extension == ".shp" || extension == ".shw")
      found.insert(entry.path().filename().string());
  }
  EXPECT_EQ(found, expected);
  // The set merges a name listed twice, so this counts distinct files. It has to change whenever
  // the table gains or loses one.
  EXPECT_EQ(expected.size(), 181u);
  EXPECT_FALSE(std::filesystem::exists(PackPath("savedata.dat")));
}

}  // namespace
}  // namespace packtest
