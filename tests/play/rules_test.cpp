// The small rules every concern of the outing leans on.
#include <set>

#include "keep_net.h"
#include "play_fixture.h"

using RulesTest = PlayTest;

TEST_F(RulesTest, ProgramDirectoryEndsWithOneSeparator) {
  EXPECT_EQ(game_->m_dir, platform::FromUtf8(dir_.Slashed()));
  // FilePath joins directory and name without adding a separator, so m_dir has to end with one.
  EXPECT_EQ(game_->FilePath(L"palette.shp"), platform::FromUtf8(dir_.Slashed()) + L"palette.shp");
}

TEST_F(RulesTest, SizeClassBoundaries) {
  // The lengths come in pairs around each limit: 20 is the last of class 0 and 21 the first of
  // class 1, and so on up to 53 and 54. Class 4 has no upper limit among these cases.
  const struct {
    int length;
    int sizeClass;
  } cases[] = {{0, 0}, {20, 0}, {21, 1}, {30, 1}, {31, 2}, {40, 2}, {41, 3}, {53, 3}, {54, 4}, {133, 4}};
  for (const auto& c : cases) EXPECT_EQ(game_->SizeClass(c.length), c.sizeClass) << "length " << c.length;
}

TEST_F(RulesTest, RandomRangeCoversItsBoundsAndNoMore) {
  // A fixed seed makes the draws repeatable, so the test cannot pass on one run and fail on the
  // next.
  platform::SeedRandom(1234);
  std::set<int> small;
  // Both start outside 20 to 500 on the far side, so the first draw replaces them.
  int low = 1000, high = 0;
  for (int i = 0; i < 20000; ++i) {
    small.insert(game_->RandomRange(0, 3));
    const int v = game_->RandomRange(20, 500);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(small, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(low, 20);
  EXPECT_EQ(high, 500);
}

TEST_F(RulesTest, RandomRangeFollowsTheGenerator) {
  platform::SeedRandom(77);
  const int r = platform::Random();
  platform::SeedRandom(77);
  // Seeding again replays the same first number. The range counts both ends, hence 500 - 20 + 1 =
  // 481 values.
  EXPECT_EQ(game_->RandomRange(20, 500), 20 + r % 481);
}

TEST_F(RulesTest, KeepNetKeepsCatchingOrder) {
  // AddToKeepNet takes the length first, while the pairs from KeepNetCatches start with the
  // species.
  game_->AddToKeepNet(31, 1);
  game_->AddToKeepNet(88, 2);
  game_->AddToKeepNet(12, 0);
  EXPECT_EQ(tidewick::test::KeepNetCatches(game_->m_keepNet), (tidewick::test::Catches{{1, 31}, {2, 88}, {0, 12}}));
  game_->FreeKeepNet();
}

TEST_F(RulesTest, PointsBySpeciesAndLength) {
  // Neighbouring lengths straddle the limits of the bands: species 0 earns 1 at 15 and 2 at 16,
  // species 1 earns 6 at 30 and 7 at 31. A species outside 0 to 2 earns nothing.
  const struct {
    int species;
    int length;
    uint32_t points;
  } cases[] = {
      {0, 15, 1},  {1, 15, 3},  {2, 15, 2},  {0, 16, 2},  {1, 25, 4},  {2, 25, 3},  {0, 26, 4},
      {1, 30, 6},  {2, 30, 4},  {0, 31, 4},  {1, 31, 7},  {2, 38, 5},  {0, 39, 5},  {1, 50, 10},
      {2, 50, 7},  {0, 51, 7},  {1, 80, 15}, {2, 80, 10}, {0, 81, 15}, {1, 133, 30}, {2, 81, 20},
      {3, 40, 0},  {-1, 40, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CGameWnd::CatchPoints(c.species, c.length), c.points) << "species " << c.species << " length " << c.length;
}
