/*
 * Checks the display manager on a headless platform by drawing bitmaps and reading back the 240 x
 * 320 display and the platform's event trace. The fixture starts the platform, creates the window
 * and then calls KQInit, and its tests run once in the plain and once in the rotated layout. The
 * later tests build their own manager to cover opening, closing and palette ownership. Fixed cases
 * pin single codes and pixel values, while a random test compares each blit with a slow reference
 * that updates its own copy of the screen.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "fixtures.h"
#include "kqlib.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "reference.h"

namespace {

// Returns a copy rather than a pointer into the display, so a snapshot taken before a blit stays
// as it was when later frames are drawn.
std::vector<uint16_t> Shown() {
  const uint16_t* p = platform::headless::DisplayPixels();
  return std::vector<uint16_t>(p, p + 240 * 320);
}

// A display manager opened on a live frame of a fresh headless platform.
class DisplayTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    kqtest::StartHeadless(GetParam());
    frame_.CreateFrame(L"Tidewick");
    first_ = lib_.KQInit(&frame_, nullptr);
  }
  // Also runs after a test that has called KQFini itself. SetPalette hands back the palette that
  // was current, so passing null detaches it and gives KQReleasePalette the one to release; the
  // cast picks the pointer overload over the one that takes a path.
  void TearDown() override {
    lib_.KQFini();
    lib_.UnSetBrightness();
    KQReleasePalette(lib_.SetPalette(static_cast<_KQPALETTE*>(nullptr)));
  }
  // Declared before lib_ and so destroyed after it, because lib_ was given its address.
  platform::FrameWindow frame_;
  CKQLib lib_;
  uint32_t first_ = 0;
};

TEST_P(DisplayTest, InitialisesOnceWithoutAPalette) {
  EXPECT_EQ(first_, KQ_INFO_NO_PALETTE);
  EXPECT_EQ(lib_.GetInitState(), 1);
  EXPECT_EQ(lib_.GetCurPalette(), nullptr);
  EXPECT_EQ(lib_.KQInit(&frame_, nullptr), KQERR_ALREADY_INIT);
  // A single move entry shows that the refused second KQInit did not place the window again.
  const auto moves = platform::headless::TraceEvents("move");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], "0 move Tidewick 0 0 240 320");
  _KQBMP eight;
  CKQBitmapProc::CreateBlankBitmap(&eight, 240, 320, 8, 6);
  // The pixels of an 8-bit bitmap are palette indices, so with no palette current the blit is
  // refused and nothing is presented.
  EXPECT_EQ(lib_.KQBlit(&eight, 0, 0, 0, 0, kNoColourKey), KQERR_NO_PALETTE);
  EXPECT_TRUE(platform::headless::TraceEvents("present").empty());
}

TEST_P(DisplayTest, PresentsWholeFramesWithKeyAndBrightness) {
  std::mt19937 rng(1);
  _KQBMP frame, white, black;
  kqtest::Random16(&frame, 240, 320, rng);
  ASSERT_EQ(lib_.KQBlit(&frame, 0, 0, 0, 0, kNoColourKey), KQ_OK);
  EXPECT_EQ(Shown(), kqtest::Pixels16(frame));
  CKQBitmapProc::CreateBlankBitmap(&white, 240, 320, 16, 6);
  CKQBitmapProc::FillBitmap(&white, 0, 0, 240, 320, 0xFFFF);
  // The key is a 24-bit colour, and 0x00FFFFFF matches the 16-bit white 0xFFFF, so the blit
  // succeeds while the earlier frame stays visible.
  ASSERT_EQ(lib_.KQBlit(&white, 0, 0, 0, 0, 0x00FFFFFF), KQ_OK);
  EXPECT_EQ(Shown(), kqtest::Pixels16(frame));  // every pixel under the key left alone
  CKQBitmapProc::CreateBlankBitmap(&black, 240, 320, 16, 6);
  CKQBitmapProc::FillBitmap(&black, 0, 0, 240, 320, 0x0000);
  // Brightness 16 adds 16 / 8 = 2 to the 5-bit red and blue and 16 / 4 = 4 to the 6-bit green, so
  // black becomes (2 << 11) | (4 << 5) | 2 = 0x1082.
  lib_.SetBrightness(16);
  ASSERT_EQ(lib_.KQBlit(&black, 0, 0, 0, 0, kNoColourKey), KQ_OK);
  EXPECT_EQ(Shown(), std::vector<uint16_t>(240 * 320, 0x1082));
  EXPECT_EQ(kqtest::Pixels16(black), std::vector<uint16_t>(240 * 320, 0));  // the bitmap itself is unchanged
}

TEST_P(DisplayTest, RefusesWhatDoesNotFit) {
  _KQBMP wide, invalid;
  CKQBitmapProc::CreateBlankBitmap(&wide, 241, 320, 16, 6);
  EXPECT_EQ(lib_.KQBlit(&wide, 0, 0, 0, 0, kNoColourKey), KQERR_FORMAT);
  EXPECT_EQ(lib_.KQBlit(&invalid, 0, 0, 0, 0, kNoColourKey), KQERR_FORMAT);
  EXPECT_EQ(lib_.KQBlit(nullptr, 0, 0, 0, 0, kNoColourKey), KQERR_NO_BITMAP);
  EXPECT_TRUE(platform::headless::TraceEvents("present").empty());
  lib_.KQFini();
  // The same bitmap gave KQERR_FORMAT while the manager was open, so the closed state is reported
  // ahead of the format.
  EXPECT_EQ(lib_.KQBlit(&wide, 0, 0, 0, 0, kNoColourKey), KQERR_NOT_INIT);
  EXPECT_EQ(lib_.KQClearScreen(0), KQERR_NOT_INIT);
}

// The fast paths through both layouts against the per-pixel rule, including
// bitmaps smaller than the display and offsets (display pixels
// without a bitmap pixel under them keep what they showed).
TEST_P(DisplayTest, MatchesTheReferenceOnRandomInputs) {
  for (kqlib::SimdLevel level : kqtest::Levels()) {
    kqtest::SimdScope scope(level);
    SCOPED_TRACE(kqtest::Name(level));
    std::mt19937 rng(GetParam() ? 77 : 78);
    // Carried from trial to trial, because pixels that are keyed out or not covered must keep what
    // earlier trials drew.
    std::vector<uint16_t> expected = Shown();
    for (int n = 0; n < 300; ++n) {
      _KQBMP bmp;
      const bool full = rng() % 3 == 0;
      const uint32_t w = full ? 240 : 1 + rng() % 240, h = full ? 320 : 1 + rng() % 320;
      const bool eight = rng() % 4 == 0;
      std::vector<uint16_t> entries(1 + rng() % 256);
      // Three quarters of the entries fall in 0 to 5, so colours repeat and 0x0000 turns up often
      // enough to meet the black key below.
      for (uint16_t& e : entries) e = static_cast<uint16_t>(rng() % 4 ? rng() % 6 : rng());
      kqtest::CurrentPalette palette(entries);
      if (eight) {
        kqtest::Random8(&bmp, w, h, rng);
      } else {
        kqtest::Random16(&bmp, w, h, rng, rng() % 2 ? 3 : 0);
      }
      // Offsets run from -10 to 9, so the source can start before the bitmap's first column as
      // well as inside it; full-size trials keep 0.
      const int srcX = full || rng() % 2 ? 0 : static_cast<int>(rng() % 20) - 10;
      const int srcY = full || rng() % 2 ? 0 : static_cast<int>(rng() % 20) - 10;
      // Both stay 0 in most trials, as in the whole-frame calls above; otherwise they reach 249
      // and 329, past the display's edges.
      const int right = rng() % 4 == 0 ? static_cast<int>(rng() % 250) : 0;
      const int bottom = right != 0 ? static_cast<int>(rng() % 330) : 0;
      uint32_t key = kNoColourKey;
      if (rng() % 2) key = static_cast<uint32_t>(rng() % 2 ? 0x000000 : rng() & 0xFFFFFF);
      ref::Presentation how;
      how.brightnessOn = rng() % 2 == 0;
      how.brightness = static_cast<int16_t>(static_cast<int>(rng() % 200) - 100);
      how.palette = palette.get();
      if (how.brightnessOn) {
        lib_.SetBrightness(how.brightness);
      } else {
        lib_.UnSetBrightness();
      }
      const uint32_t want = ref::KQBlit(&expected, 240, 320, &bmp, srcX, srcY, right, bottom, key, how);
      ASSERT_EQ(lib_.KQBlit(&bmp, srcX, srcY, right, bottom, key), want) << n;
      ASSERT_EQ(Shown(), expected) << "trial " << n << " " << w << "x" << h << " at " << srcX << "," << srcY;
    }
  }
}

TEST_P(DisplayTest, ClearsAndFadesTheScreen) {
  ASSERT_EQ(lib_.KQClearScreen(static_cast<int16_t>(0xFFFF)), KQ_OK);
  EXPECT_EQ(Shown(), std::vector<uint16_t>(240 * 320, 0xFFFF));
  platform::headless::ClearTrace();
  // Three steps each take 0x0820 from the pixel, 0xFFFF - 0x1860 = 0xE79F, and the wait shrinks by
  // 20 a step: 50, 30, 10.
  ASSERT_EQ(lib_.KQFade(3, 50, 2), KQ_OK);
  EXPECT_EQ(Shown(), std::vector<uint16_t>(240 * 320, 0xFFFF - 3 * 0x0820));
  const auto sleeps = platform::headless::TraceEvents("sleep");
  ASSERT_EQ(sleeps.size(), 3u);
  EXPECT_NE(sleeps[0].find("sleep 50"), std::string::npos);
  EXPECT_NE(sleeps[1].find("sleep 30"), std::string::npos);
  EXPECT_NE(sleeps[2].find("sleep 10"), std::string::npos);
  ASSERT_EQ(lib_.KQClearScreen(0x0900), KQ_OK);
  ASSERT_EQ(lib_.KQFade(2, 10, 2), KQ_OK);
  EXPECT_EQ(Shown()[0], 0);                 // 0x0900 - 0x0820 = 0x00E0, then below 0x0820: 0
  ASSERT_EQ(lib_.KQFade(1, -5, 1), KQ_OK);  // another mode leaves the pixels
  EXPECT_EQ(Shown()[0], 0);
  // With zero steps the requested wait of 100 must not appear, so the last sleep in the trace
  // reads 0.
  EXPECT_EQ(lib_.KQFade(0, 100, 2), KQ_OK);
  EXPECT_EQ(platform::headless::TraceEvents("sleep").back().find("sleep 0") != std::string::npos, true);
}

INSTANTIATE_TEST_SUITE_P(Layouts, DisplayTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& layout) {
                           return layout.param ? "Rotated" : "Plain";
                         });

TEST(DisplayManager, InitFailuresAndFini) {
  kqtest::StartHeadless();
  CKQLib lib;
  EXPECT_EQ(lib.KQFini(), KQ_OK);  // without KQInit
  EXPECT_EQ(lib.KQInit(nullptr, nullptr), KQERR_WINDOW);
  platform::FrameWindow notCreated;
  // A window object on which CreateFrame has not been called is refused just like a null one, and
  // neither failure stops the same manager from opening below.
  EXPECT_EQ(lib.KQInit(&notCreated, nullptr), KQERR_WINDOW);
  EXPECT_EQ(CKQLib::KQFullScr(nullptr, 0), KQERR_DISPLAY);
  platform::FrameWindow frame;
  frame.CreateFrame(L"Tidewick");
  const std::wstring palette = kqtest::Write("palette.shp", kqtest::PaletteFile(2, {0xF800, 0x07E0}));
  EXPECT_EQ(lib.KQInit(&frame, palette.c_str()), KQ_OK);
  ASSERT_NE(lib.GetCurPalette(), nullptr);
  EXPECT_EQ(lib.GetCurPalette()->nCount, 2);
  EXPECT_EQ(lib.KQFini(), KQ_OK);
  EXPECT_EQ(lib.GetInitState(), 0);
  EXPECT_EQ(lib.KQFade(2, 30, 2), KQ_OK);  // closed: draws nothing but still waits
  EXPECT_EQ(platform::headless::TraceEvents("sleep").size(), 2u);
  lib.ReleaseCurPalette();
  EXPECT_EQ(lib.GetCurPalette(), nullptr);
  lib.ReleaseCurPalette();
}

TEST(DisplayManager, PaletteSwitching) {
  kqtest::StartHeadless();
  CKQLib lib;
  // The count byte is 0 here because 256 entries do not fit in a byte.
  const std::wstring path = kqtest::Write("map.shp", kqtest::PaletteFile(0, std::vector<uint16_t>(256, 7)));
  ASSERT_EQ(lib.SetPalette(path.c_str()), 1);
  _KQPALETTE* loaded = lib.GetCurPalette();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(lib.SetPalette((kqtest::Dir() + L"absent.shp").c_str()), 0);
  EXPECT_EQ(lib.GetCurPalette(), loaded);  // kept
  _KQPALETTE* mine = CKQBitmapProc::LoadPalette(path.c_str());
  // The pointer overload returns the previous palette instead of releasing it, so the caller now
  // owns `loaded` and must release it; `mine` is left to ReleaseCurPalette.
  EXPECT_EQ(lib.SetPalette(mine), loaded);
  EXPECT_EQ(lib.GetCurPalette(), mine);
  KQReleasePalette(loaded);
  lib.ReleaseCurPalette();
  EXPECT_EQ(lib.GetCurPalette(), nullptr);
}

TEST(DisplayManager, ClearBitmapKeepsTheKeyFields) {
  CKQLib lib;
  _KQBMP bmp;
  CKQBitmapProc::CreateBlankBitmap(&bmp, 3, 3, 16, 6);
  bmp.bColorKey = 1;
  bmp.wColorKey = 31;
  EXPECT_EQ(lib.KQClearBitmap(&bmp), KQ_OK);
  EXPECT_EQ(bmp.pBits, nullptr);
  // Joined with OR, the fields give 0 only if each of them is 0.
  EXPECT_EQ(bmp.dwWidth | bmp.dwHeight | bmp.dwSize | bmp.wBitCount, 0u);
  EXPECT_EQ(bmp.bValid, 0);
  EXPECT_EQ(bmp.bColorKey, 1);
  EXPECT_EQ(bmp.wColorKey, 31);
}

}  // namespace
