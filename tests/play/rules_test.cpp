// The small rules every concern of the outing leans on.
#include <gtest/gtest.h>

#include <set>

#include "keep_net.h"
#include "outing_fixture.h"
#include "play/fish_rules.h"
#include "play/outing.h"
#include "platform/system.h"
#include "play_fixture.h"

using RulesTest = PlayTest;

// The expected path joins directory and name with nothing in between, so the directory has to
// bring its own trailing separator.
TEST_F(RulesTest, FilesAreFoundInTheProgramDirectory) {
  EXPECT_EQ(game_->FilePath(L"palette.shp"), platform::FromUtf8(dir_.Slashed()) + L"palette.shp");
}

// Both sides of each step are listed: the upper length belongs to the lower class, so 20 is class
// 0 and 21 is class 1. The last class is open-ended from 54.
TEST(FishRulesTest, SizeClassBoundaries) {
  const struct {
    int length;
    int sizeClass;
  } cases[] = {{0, 0}, {20, 0}, {21, 1}, {30, 1}, {31, 2}, {40, 2}, {41, 3}, {53, 3}, {54, 4}, {133, 4}};
  for (const auto& c : cases) EXPECT_EQ(SizeClass(c.length), c.sizeClass) << "length " << c.length;
}

TEST(OutingRulesTest, RandomRangeCoversItsBoundsAndNoMore) {
  platform::SeedRandom(1234);
  std::set<int> small;
  // Both start outside the range on the far side, so the first draw replaces them.
  int low = 1000, high = 0;
  // 481 possible values over 20000 draws come up about 41 times each, enough to meet both ends,
  // and the fixed seed makes the outcome repeatable.
  for (int i = 0; i < 20000; ++i) {
    small.insert(Outing::RandomRange(0, 3));
    const int v = Outing::RandomRange(20, 500);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(small, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(low, 20);
  EXPECT_EQ(high, 500);
}

// A replayed outing depends on these: the same seed gives the same draws.
TEST(OutingRulesTest, RandomRangeGivesTheSeededSequence) {
  platform::SeedRandom(77);
  std::vector<int> draws;
  for (int i = 0; i < 6; ++i) draws.push_back(Outing::RandomRange(20, 500));
  // Order and values both count: a changed formula or an extra draw from the generator shifts the
  // whole list.
  EXPECT_EQ(draws, (std::vector<int>{310, 293, 341, 122, 311, 23}));
}

TEST(OutingRulesTest, KeepNetKeepsCatchingOrder) {
  Outing outing;
  // AddToKeepNet takes the length first, while Catches lists the species first, so (31, 1) reads
  // back as {1, 31}.
  outing.AddToKeepNet(31, 1);
  outing.AddToKeepNet(88, 2);
  outing.AddToKeepNet(12, 0);
  EXPECT_EQ(tidewick::test::KeepNetCatches(outing.State().m_keepNet), (tidewick::test::Catches{{1, 31}, {2, 88}, {0, 12}}));
  outing.FreeKeepNet();
  EXPECT_TRUE(outing.State().m_keepNet.empty());
  outing.FreeKeepNet();
  EXPECT_TRUE(outing.State().m_keepNet.empty());
}

// Neighbouring lengths sit around the steps, so a step moved by one shows: species 0 earns 1 at 15
// and 2 at 16, species 2 earns 10 at 80 and 20 at 81. A species outside 0 to 2 earns nothing.
TEST(FishRulesTest, PointsBySpeciesAndLength) {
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
    EXPECT_EQ(CatchPoints(c.species, c.length), c.points) << "species " << c.species << " length " << c.length;
}
