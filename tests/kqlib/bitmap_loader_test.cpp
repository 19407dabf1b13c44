#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "kqlib.h"
#include "tw_image.h"

namespace {

using kqtest::Bytes;

// Reads the pixels whatever the load returned, so callers must compare the result themselves.
// Suitable only for files expected to give 16-bit pixels.
std::vector<uint16_t> Load16(const std::wstring& path, _KQBMP* bmp, uint32_t* result) {
  *result = CKQBitmapProc::LoadBitmapW(path.c_str(), bmp, 0, 0);
  return kqtest::Pixels16(*bmp);
}

TEST(LoadBitmap, RawSixteenBitImage) {
  _KQBMP bmp;
  uint32_t result = 0;
  const auto pixels = Load16(kqtest::Write("two.shk", assetio::EncodeTwImage({2, 1, 16, {0x001F, 0xF800}})), &bmp, &result);
  EXPECT_EQ(result, KQ_OK);
  EXPECT_EQ(bmp.dwSize, 4u);
  EXPECT_EQ(bmp.wBitCount, 16);
  EXPECT_EQ(bmp.bValid, 1);
  EXPECT_EQ(pixels, (std::vector<uint16_t>{0x001F, 0xF800}));
}

// The indices must come through as they are, with no palette applied: 3 x 2 pixels of one byte
// make the 6 bytes of dwSize.
TEST(LoadBitmap, RawEightBitImageKeepsItsIndices) {
  _KQBMP bmp;
  const std::wstring path = kqtest::Write("eight.shk", kqtest::RawImage(3, 2, 8, {1, 2, 3, 4, 5, 6}));
  ASSERT_EQ(CKQBitmapProc::LoadBitmapW(path.c_str(), &bmp, 0, 0), KQ_OK);
  EXPECT_EQ(bmp.wBitCount, 8);
  EXPECT_EQ(bmp.dwSize, 6u);
  EXPECT_EQ(Bytes(bmp.pBits, bmp.pBits + 6), (Bytes{1, 2, 3, 4, 5, 6}));
}

TEST(LoadBitmap, TwentyFourBitBmpIsTurnedUprightAndTruncated) {
  Bytes data;
  // BMP stores a pixel as blue, green, red, and its bottom row first. Four pixels of 3 bytes make
  // 12, already a multiple of four, so the rows need no padding.
  for (int i = 0; i < 4; ++i) data.insert(data.end(), {0xFF, 0, 0});  // first stored row: blue
  for (int i = 0; i < 4; ++i) data.insert(data.end(), {0, 0, 0xFF});  // second stored row: red
  _KQBMP bmp;
  uint32_t result = 1;
  const auto pixels = Load16(kqtest::Write("bgr.shk", kqtest::Bmp(4, 2, 24, 0, data)), &bmp, &result);
  EXPECT_EQ(result, KQ_OK);
  EXPECT_EQ(bmp.wBitCount, 16);
  EXPECT_EQ(bmp.dwSize, 16u);
  // The second stored row comes out on top: red 0xF800 four times, then blue 0x001F. The 8 pixels
  // take 2 bytes each, hence the dwSize of 16.
  EXPECT_EQ(pixels, (std::vector<uint16_t>{0xF800, 0xF800, 0xF800, 0xF800, 0x001F, 0x001F, 0x001F, 0x001F}));
}

// Each unit converts 24-bit rows in its own steps and leaves a tail: every
// width up to 40 on every unit, against the truncation written out.
TEST(LoadBitmap, TwentyFourBitRowsOfEveryWidthOnEveryUnit) {
  std::mt19937 rng(24);
  for (kqlib::SimdLevel level : kqtest::Levels()) {
    kqtest::SimdScope scope(level);
    SCOPED_TRACE(kqtest::Name(level));
    for (uint32_t w = 1; w <= 40; ++w) {
      Bytes data(w * 3 * 2);
      for (uint8_t& b : data) b = static_cast<uint8_t>(rng());
      std::vector<uint16_t> expected;
      for (uint32_t row = 2; row-- > 0;) {  // stored bottom up
        for (uint32_t x = 0; x < w; ++x) {
          const uint8_t* bgr = &data[(row * w + x) * 3];
          expected.push_back(static_cast<uint16_t>((bgr[2] & 0xF8) << 8 | (bgr[1] & 0xFC) << 3 | bgr[0] >> 3));
        }
      }
      _KQBMP bmp;
      uint32_t result = 1;
      EXPECT_EQ(Load16(kqtest::Write("rows24.shk", kqtest::Bmp(w, 2, 24, 0, data)), &bmp, &result), expected) << w;
      EXPECT_EQ(result, KQ_OK);
    }
  }
}

// Unlike the 24-bit case, rows are not turned: the stored rows 1, 2 and 3, 4 stay in file order.
// They carry no padding, although they are only 2 bytes wide.
TEST(LoadBitmap, EightBitBmpKeepsItsBottomUpRows) {
  _KQBMP bmp;
  const std::wstring path = kqtest::Write("bmp8.shk", kqtest::Bmp(2, 2, 8, 4, {1, 2, 3, 4}));
  ASSERT_EQ(CKQBitmapProc::LoadBitmapW(path.c_str(), &bmp, 0, 0), KQ_OK);
  EXPECT_EQ(Bytes(bmp.pBits, bmp.pBits + 4), (Bytes{1, 2, 3, 4}));
}

TEST(LoadBitmap, StoresTheKeyOnlyWithTheFlag) {
  const std::wstring path = kqtest::Write("key.shk", assetio::EncodeTwImage({1, 1, 16, {0}}));
  struct Case {
    int flag;
    uint16_t key;
    int32_t storedFlag;
    uint16_t storedKey;
  };
  // The flag is kept as passed, so 5 is not reduced to 1. With flag 0 the key 31 is dropped and 0
  // stored.
  for (const Case& c : {Case{1, 31, 1, 31}, Case{0, 31, 0, 0}, Case{5, 0xFFFF, 5, 0xFFFF}}) {
    _KQBMP bmp;
    // Starting both fields at 9, a value no case expects, proves that the loader writes them even
    // when the flag is 0.
    bmp.bColorKey = 9;
    bmp.wColorKey = 9;
    ASSERT_EQ(CKQBitmapProc::LoadBitmapW(path.c_str(), &bmp, c.flag, c.key), KQ_OK);
    EXPECT_EQ(bmp.bColorKey, c.storedFlag);
    EXPECT_EQ(bmp.wColorKey, c.storedKey);
  }
}

// Two kinds of failure differ in what they leave behind: a file that cannot be opened keeps the
// old bitmap, while a malformed one clears it.
TEST(LoadBitmap, Failures) {
  _KQBMP loaded;
  ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&loaded, 2, 2, 16, 6), KQ_OK);
  // Kept to compare addresses, which shows that the same buffer is still in place and not merely
  // an equal one.
  const uint8_t* before = loaded.pBits;
  EXPECT_EQ(CKQBitmapProc::LoadBitmapW((kqtest::Dir() + L"missing.shk").c_str(), &loaded, 0, 0), KQERR_OPEN_FILE);
  EXPECT_EQ(loaded.pBits, before);  // untouched
  EXPECT_EQ(loaded.bValid, 1);

  struct Case {
    const char* name;
    Bytes file;
  };
  // In huge.shk both sides are 0xFFFFFFFF, whose product wraps to 1 in 32 bits, so a size check on
  // the wrapped product would let it pass.
  const Case cases[] = {
      {"raw24.shk", kqtest::RawImage(1, 1, 24, {1, 2, 3})},
      {"magic.shk", Bytes{'X', 'Y', 0, 0, 0, 0}},
      {"empty.shk", Bytes{}},
      {"bmp32.shk", kqtest::Bmp(1, 1, 32, 4, {1, 2, 3, 4})},
      // Sizes beyond the limit, including a negative (top-down) BMP height.
      {"huge.shk", kqtest::RawImage(0xFFFFFFFF, 0xFFFFFFFF, 16, {})},
      {"wide.shk", kqtest::RawImage(40000, 1, 8, {})},
      {"topdown.shk", kqtest::Bmp(2, static_cast<uint32_t>(-2), 24, 0, Bytes(12, 0))},
  };
  for (const Case& c : cases) {
    _KQBMP bmp;
    ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&bmp, 2, 2, 16, 6), KQ_OK);
    // Flag and key are passed as 1 so that the bColorKey of 0 expected below shows that a failed
    // load stores no key.
    EXPECT_EQ(CKQBitmapProc::LoadBitmapW(kqtest::Write(c.name, c.file).c_str(), &bmp, 1, 1), KQERR_FORMAT) << c.name;
    EXPECT_EQ(bmp.pBits, nullptr) << c.name;
    EXPECT_EQ(bmp.bValid, 0) << c.name;
    EXPECT_EQ(bmp.bColorKey, 0) << c.name;
  }
}

// Pixels may cost four times the file's size, or one 16-bit 240 x 320
// screen when that is more; a header claiming beyond it is malformed.
TEST(LoadBitmap, PixelsBeyondWhatTheFileHoldsAreRefused) {
  constexpr uint32_t kBound8 = 1000 * 1000;  // 8-bit pixels allowed by a file of a quarter of it
  struct Case {
    const char* name;
    Bytes file;
    uint32_t result;
  };
  // The floor is 240 x 320 x 2 = 153600 bytes, exactly what tiny-screen.shk claims. With its 12
  // header bytes quarter.shk has 250000 bytes, and four times that is the 1000000 it needs; one
  // byte less allows only 999996 and is refused. A 24-bit BMP counts by its 16-bit result: 4000 x
  // 4000 x 2 = 32000000.
  const Case cases[] = {
      {"tiny-giant.shk", kqtest::RawImage(32768, 1024, 16, {}), KQERR_FORMAT},
      {"tiny-giant-bmp.shk", kqtest::Bmp(4000, 4000, 24, 0, {}), KQERR_FORMAT},
      {"tiny-screen.shk", kqtest::RawImage(240, 320, 16, {}), KQ_OK},
      {"quarter.shk", kqtest::RawImage(1000, 1000, 8, Bytes(kBound8 / 4 - 12, 1)), KQ_OK},
      {"under-quarter.shk", kqtest::RawImage(1000, 1000, 8, Bytes(kBound8 / 4 - 13, 1)), KQERR_FORMAT},
  };
  for (const Case& c : cases) {
    _KQBMP bmp;
    ASSERT_EQ(CKQBitmapProc::CreateBlankBitmap(&bmp, 2, 2, 16, 6), KQ_OK);
    EXPECT_EQ(CKQBitmapProc::LoadBitmapW(kqtest::Write(c.name, c.file).c_str(), &bmp, 1, 1), c.result) << c.name;
    if (c.result == KQ_OK) {
      EXPECT_EQ(bmp.bValid, 1) << c.name;
      EXPECT_EQ(bmp.dwSize, bmp.dwWidth * bmp.dwHeight * (bmp.wBitCount / 8)) << c.name;
    } else {
      EXPECT_EQ(bmp.pBits, nullptr) << c.name;
      EXPECT_EQ(bmp.bValid, 0) << c.name;
      EXPECT_EQ(bmp.dwWidth, 0u) << c.name;
    }
    // Runs after both outcomes, so it also has to accept a bitmap that the failed load has already
    // emptied.
    CKQBitmapProc::ClearBitmap(&bmp);
  }
}

// Files that disagree with themselves load within their data, the
// missing bytes as 0, and dwSize is always width x height x bytes per pixel.
TEST(LoadBitmap, InconsistentFilesStayInsideTheirData) {
  // Only the list that matches bits is compared; the other stays empty.
  struct Case {
    const char* name;
    Bytes file;
    uint16_t bits;
    std::vector<uint16_t> pixels16;
    Bytes pixels8;
  };
  Bytes oneRow = {0xFF, 0, 0, 0xFF, 0, 0};  // blue, blue
  // In short16.shk the first two bytes make 0x001F and the third is a low byte whose high byte is
  // missing, so it counts as 0. zero8.shk declares no pixel bytes and gives zeros although 7 and 8
  // are in the file. early.shk starts at offset 14, where the info header begins with its own
  // size, 40, as a little-endian number.
  const Case cases[] = {
      {"short16.shk", kqtest::RawImage(2, 2, 16, {0x1F, 0x00, 0x00}), 16, {0x001F, 0, 0, 0}, {}},
      // biSizeImage one row of two: the top row comes from it, the row before the data is black.
      {"short24.shk", kqtest::Bmp(2, 2, 24, 6, oneRow), 16, {0x001F, 0x001F, 0, 0}, {}},
      // biSizeImage far beyond the file: nothing more is read or allocated than the file holds.
      {"liar8.shk", kqtest::Bmp(2, 2, 8, 0xFFFFFFF0, {7, 8, 9}), 8, {}, {7, 8, 9, 0}},
      {"larger8.shk", kqtest::Bmp(2, 1, 8, 6, {7, 8, 9, 10, 11, 12}), 8, {}, {7, 8}},
      {"zero8.shk", kqtest::Bmp(2, 1, 8, 0, {7, 8}), 8, {}, {0, 0}},
      // Pixel data that begins inside the header is taken from the header's bytes.
      {"early.shk", kqtest::Bmp(2, 1, 8, 2, {}, 14), 8, {}, {40, 0}},
      {"beyond.shk", kqtest::Bmp(2, 1, 8, 2, {5, 6}, 54) /* offBits rewritten below */, 8, {}, {0, 0}},
  };
  for (const Case& c : cases) {
    Bytes file = c.file;
    // Changes the low byte of the little-endian offset, turning 54 into 200. The table is const,
    // hence the copy made for each case.
    if (std::string(c.name) == "beyond.shk") file[10] = 200;  // bfOffBits past the end
    _KQBMP bmp;
    ASSERT_EQ(CKQBitmapProc::LoadBitmapW(kqtest::Write(c.name, file).c_str(), &bmp, 0, 0), KQ_OK) << c.name;
    EXPECT_EQ(bmp.wBitCount, c.bits) << c.name;
    EXPECT_EQ(bmp.dwSize, bmp.dwWidth * bmp.dwHeight * (c.bits / 8)) << c.name;
    if (c.bits == 16) {
      EXPECT_EQ(kqtest::Pixels16(bmp), c.pixels16) << c.name;
    } else {
      // Comparing dwSize bytes covers the whole picture, including the bytes filled in as 0.
      EXPECT_EQ(Bytes(bmp.pBits, bmp.pBits + bmp.dwSize), c.pixels8) << c.name;
    }
  }
}

TEST(LoadPalette, CountsEntriesAndFailures) {
  std::vector<uint16_t> all(256);
  // 257 is 0x0101, so each value repeats its index in both bytes: entry 18 is 0x1212. All 256
  // entries differ, and a shifted or dropped one would show.
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint16_t>(i * 257);
  // A stored count of 0 must be read as 256 entries.
  _KQPALETTE* full = CKQBitmapProc::LoadPalette(kqtest::Write("full.shp", kqtest::PaletteFile(0, all)).c_str());
  ASSERT_NE(full, nullptr);
  // The shift binds tighter than the or, so T is the low byte and W the high one: 0x5754.
  EXPECT_EQ(full->wMagic, 'T' | 'W' << 8);
  EXPECT_EQ(full->nCount, 256);
  EXPECT_EQ(std::vector<uint16_t>(full->pEntries, full->pEntries + 256), all);
  KQReleasePalette(full);

  _KQPALETTE* three =
      CKQBitmapProc::LoadPalette(kqtest::Write("three.shp", kqtest::PaletteFile(3, {1, 0xF800, 0xFFFF})).c_str());
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->nCount, 3);
  EXPECT_EQ(std::vector<uint16_t>(three->pEntries, three->pEntries + 3), (std::vector<uint16_t>{1, 0xF800, 0xFFFF}));
  KQReleasePalette(three);

  // A file shorter than its count gives the missing entries as black.
  _KQPALETTE* shortFile =
      CKQBitmapProc::LoadPalette(kqtest::Write("short.shp", kqtest::PaletteFile(4, {0x1234, 0x5678})).c_str());
  ASSERT_NE(shortFile, nullptr);
  EXPECT_EQ(shortFile->nCount, 4);
  // The count in the file decides the length: four entries are promised and two present, so the
  // last two must read as 0 and not as leftover memory.
  EXPECT_EQ(std::vector<uint16_t>(shortFile->pEntries, shortFile->pEntries + 4),
            (std::vector<uint16_t>{0x1234, 0x5678, 0, 0}));
  KQReleasePalette(shortFile);

  // LoadPalette has no error code: a null path, an absent file and a wrong magic all give a null
  // pointer, and there is nothing to release.
  EXPECT_EQ(CKQBitmapProc::LoadPalette(nullptr), nullptr);
  EXPECT_EQ(CKQBitmapProc::LoadPalette((kqtest::Dir() + L"none.shp").c_str()), nullptr);
  EXPECT_EQ(CKQBitmapProc::LoadPalette(kqtest::Write("bad.shp", {'B', 'M', 1, 0, 0}).c_str()), nullptr);
}

}  // namespace
