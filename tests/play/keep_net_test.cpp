// The keep-net panel: the cells of the catches, the scrolling a cell per tap,
// and a keep net far longer than one strip can hold.
#include <gtest/gtest.h>

#include <string>

#include "menu_fixture.h"

using namespace menu_colours;

namespace {

// The keep-net window's left edge on the screen and a row through the fish pictures.
constexpr int kWindowX = 20;
constexpr int kFishRow = 68 + 80;

// A varied keep net: species and size class both change from catch to catch.
int LengthOf(int i) { return 10 + (i * 7) % 50; }

}  // namespace

class KeepNetTest : public MenuTest {
 protected:
  void OpenKeepNet() {
    game_->OpenMenu();
    Tap(164, 127);
    ASSERT_EQ(game_->MenuState(), kMenuKeepNet);
  }
  void Previous() { Tap(46, 284); }
  void Next() { Tap(188, 310); }

  void AddVaried(int count) {
    for (int i = 0; i < count; ++i) game_->Rules().AddToKeepNet(LengthOf(i), i % 3);
  }
  // The colour the fish of catch i is drawn in.
  uint16_t FishOf(int i) { return Fish(i % 3, SizeClass(LengthOf(i))); }

  // The two cells the window shows hold these catches.
  void ExpectWindowShows(int first) {
    EXPECT_EQ(Pixel(Pictures().m_saved, kWindowX + 50, kFishRow), FishOf(first)) << "left cell, catch " << first;
    EXPECT_EQ(Pixel(Pictures().m_saved, kWindowX + 150, kFishRow), FishOf(first + 1)) << "right cell, catch " << first + 1;
  }
};

TEST_F(KeepNetTest, AnEmptyKeepNetShowsThePointsTheCountZeroAndNothingToScroll) {
  Change([&](OutingState& s) { s.m_points = 7; });
  OpenKeepNet();
  EXPECT_EQ(game_->NetCount(), 0);
  EXPECT_EQ(Pixel(Pictures().m_saved, 62, 46), Digit(7));
  EXPECT_EQ(Pixel(Pictures().m_saved, 170, 46), Digit(0));
  EXPECT_EQ(Pixel(Pictures().m_saved, kWindowX + 50, kFishRow), kNetScreen);
  Next();
  Previous();
  EXPECT_EQ(game_->NetPage(), 0);
  EXPECT_EQ(game_->MenuState(), kMenuKeepNet);
}

TEST_F(KeepNetTest, CellsHoldTheFishItsLabelAndItsLength) {
  game_->Rules().AddToKeepNet(35, 0);
  game_->Rules().AddToKeepNet(60, 1);
  game_->Rules().AddToKeepNet(10, 2);
  OpenKeepNet();
  const _KQBMP& strip = Pictures().m_netStrip;
  ASSERT_EQ(strip.dwWidth, 300u);
  ASSERT_EQ(strip.dwHeight, 200u);
  EXPECT_EQ(Pixel(strip, 50, 80), Fish(0, 2));
  EXPECT_EQ(Pixel(strip, 150, 80), Fish(1, 4));
  EXPECT_EQ(Pixel(strip, 250, 80), Fish(2, 0));
  // Labels sit at their species' offset into the cell; the rest of the cell is transparent.
  const int labelX[3] = {15, 11, 23};
  for (int species = 0; species < 3; ++species) {
    SCOPED_TRACE(species);
    EXPECT_EQ(Pixel(strip, 100 * species + labelX[species], 165), kLabel);
    EXPECT_EQ(Pixel(strip, 100 * species + labelX[species] - 1, 165), 0x001F);
  }
  // The length ends at column 59, row 197 of its cell: 35 reads "3" "5".
  EXPECT_EQ(Pixel(strip, 59, 197), Digit(5));
  EXPECT_EQ(Pixel(strip, 60 - 12, 188), Digit(3));
  EXPECT_EQ(Pixel(strip, 60, 197), 0x001F);
}

TEST_F(KeepNetTest, ACatchOfAnUnknownSpeciesKeepsItsCellWithoutPictureOrLabel) {
  game_->Rules().AddToKeepNet(35, 3);
  game_->Rules().AddToKeepNet(35, -1);
  game_->Rules().AddToKeepNet(35, 2);
  OpenKeepNet();
  const _KQBMP& strip = Pictures().m_netStrip;
  ASSERT_EQ(strip.dwWidth, 300u);
  for (int cell = 0; cell < 2; ++cell) {
    EXPECT_EQ(Pixel(strip, 100 * cell + 50, 80), 0x001F);
    EXPECT_EQ(Pixel(strip, 100 * cell + 30, 170), 0x001F);
    EXPECT_EQ(Pixel(strip, 100 * cell + 59, 197), Digit(5));
  }
  EXPECT_EQ(Pixel(strip, 250, 80), Fish(2, 2));
}

TEST_F(KeepNetTest, AStripOfExactlyTwoCellsDoesNotScroll) {
  AddVaried(2);
  OpenKeepNet();
  ExpectWindowShows(0);
  Next();
  EXPECT_EQ(game_->NetPage(), 0);
}

TEST_F(KeepNetTest, ThreeCatchesScrollOneCellEachWay) {
  AddVaried(3);
  OpenKeepNet();
  Next();
  EXPECT_EQ(game_->NetPage(), 1);
  ExpectWindowShows(1);
  Next();
  EXPECT_EQ(game_->NetPage(), 1);
  Previous();
  EXPECT_EQ(game_->NetPage(), 0);
  ExpectWindowShows(0);
  Previous();
  EXPECT_EQ(game_->NetPage(), 0);
}

TEST_F(KeepNetTest, ScrollsPresentTenStepsAndTheSettledCell) {
  AddVaried(3);
  game_->OpenMenu();
  platform::headless::ClearTrace();
  Tap(164, 127);
  EXPECT_EQ(TakePresents(), 1u);
  Next();
  EXPECT_EQ(TakePresents(), 11u);
  Next();
  EXPECT_EQ(TakePresents(), 0u);
  Previous();
  EXPECT_EQ(TakePresents(), 11u);
  Previous();
  EXPECT_EQ(TakePresents(), 0u);
  Tap(110, 300);
  EXPECT_EQ(TakePresents(), 6u);  // five fade frames, then the menu
}

TEST_F(KeepNetTest, OnlyTheButtonRowAnswers) {
  AddVaried(4);
  OpenKeepNet();
  const struct {
    int x, y;
    int32_t pageAfter;
  } cases[] = {{149, 284, 1}, {188, 310, 1}, {148, 300, 0}, {189, 300, 0}, {160, 283, 0}, {160, 311, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    if (game_->NetPage() == 1) Previous();
    Tap(c.x, c.y);
    EXPECT_EQ(game_->NetPage(), c.pageAfter);
  }
}

TEST_F(KeepNetTest, CloseFadesBackToTheMenuOverTheGamePicture) {
  AddVaried(3);
  OpenKeepNet();
  Tap(98, 300);
  Tap(134, 300);
  EXPECT_EQ(game_->MenuState(), kMenuKeepNet);
  Tap(99, 284);
  EXPECT_EQ(game_->MenuState(), kMenuMain);
  EXPECT_EQ(Pixel(Pictures().m_saved, 10, 10), kScene);
  EXPECT_EQ(Pixel(Pictures().m_saved, 150, 300), kPanel);
}

// The strip is a bitmap and a bitmap has a size limit; the keep net has none.
TEST_F(KeepNetTest, ThousandsOfCatchesScrollThroughEveryCell) {
  constexpr int kCatches = 5000;
  AddVaried(kCatches);
  OpenKeepNet();
  EXPECT_EQ(game_->NetCount(), kCatches);
  ASSERT_NE(Pictures().m_netStrip.pBits, nullptr);
  EXPECT_LT(Pictures().m_netStrip.dwWidth, 100u * kCatches);
  ExpectWindowShows(0);

  // On past the end of the first strip, then back over it.
  for (int page = 1; page <= 120; ++page) {
    Next();
    ASSERT_EQ(game_->NetPage(), page);
    ExpectWindowShows(page);
  }
  for (int page = 119; page >= 60; --page) {
    Previous();
    ASSERT_EQ(game_->NetPage(), page);
    ExpectWindowShows(page);
  }

  // Far along, as a patient player gets there: the last two cells, then no further.
  while (game_->NetPage() < kCatches - 3) Next();
  Next();
  EXPECT_EQ(game_->NetPage(), kCatches - 2);
  ExpectWindowShows(kCatches - 2);
  Next();
  EXPECT_EQ(game_->NetPage(), kCatches - 2);
  Previous();
  ExpectWindowShows(kCatches - 3);
  EXPECT_EQ(Pixel(Pictures().m_saved, 170, 46), Digit(5));
}
