// The fish of a cast and how a hooked fish swims.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "outing_fixture.h"
#include "platform/system.h"

namespace {

// The runtime's generator, written out so that the order of the draws is checked.
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : state_(seed) {}
  int Range(int low, int high) {
    // Unsigned arithmetic wraps the state modulo 2^32. Bits 16 to 30 are the draw, folded into
    // low..high with both ends included: seed 0 gives state 2531011, a draw of 38, and Range(200,
    // 800) returns 200 + 38 % 601 = 238.
    state_ = state_ * 214013u + 2531011u;
    return low + static_cast<int>((state_ >> 16) & 0x7FFF) % (high - low + 1);
  }

 private:
  uint32_t state_;
};

// An outing whose hooked fish is this one.
Outing Swimming(const FishRecord& fish) {
  OutingState start;
  start.m_state = kStateHooked;
  start.m_fish = fish;
  return Outing(start);
}

}  // namespace

TEST(FishTest, DrawsComeInTheirOrder) {
  // Near band, bait 1: counter, length, the three length steps, species, flip.
  for (uint32_t seed = 0; seed < 200; ++seed) {
    Lcg lcg(seed);
    const int counter = lcg.Range(200, 800);
    int length = lcg.Range(13, 33);
    // A further draw happens only when the last one hit the top of its range, so the number of
    // draws varies. A length can also shrink by one, as 40 may become 39. Species and flip come
    // after these steps, so a draw too many or too few in MakeFish shifts them.
    if (length > 32) length = lcg.Range(33, 40);
    if (length == 40) length = lcg.Range(39, 50);
    if (length == 50) length = lcg.Range(49, 60);
    const int species = lcg.Range(0, 2);
    const int flip = lcg.Range(0, 1);

    // The outing is built after the seeding, so its construction must not take a draw either.
    platform::SeedRandom(seed);
    const FishRecord fish = Outing().MakeFish(1, 210, 240);
    EXPECT_EQ(fish.counter, counter) << "seed " << seed;
    EXPECT_EQ(fish.length, length) << "seed " << seed;
    EXPECT_EQ(fish.species, species) << "seed " << seed;
    EXPECT_EQ(fish.flip, flip) << "seed " << seed;
    EXPECT_EQ(fish.stamina, 100);
    EXPECT_EQ(fish.dir, 5);
    EXPECT_EQ(fish.moveTimer, 0);
    EXPECT_EQ(fish.x, 210);
    EXPECT_EQ(fish.y, 240);
    EXPECT_EQ(fish.active, 1);
  }
}

TEST(FishTest, BiteCounterByRowBand) {
  const struct {
    int aimY;
    int bait;
    int low, high;
  } cases[] = {{246, 0, 300, 800}, {231, 0, 300, 800}, {231, 2, 200, 800}, {230, 0, 100, 500},
               {201, 3, 100, 500}, {200, 0, 100, 400}, {150, 1, 100, 400}};
  for (const auto& c : cases) {
    platform::SeedRandom(5);
    // Both start outside every expected range, so the first fish replaces them. The widest range
    // has 601 values, which leaves between six and seven draws for each in 4000 casts.
    int low = 100000, high = -1;
    for (int i = 0; i < 4000; ++i) {
      const FishRecord fish = Outing().MakeFish(c.bait, 200, c.aimY);
      low = std::min(low, fish.counter);
      high = std::max(high, fish.counter);
    }
    EXPECT_EQ(low, c.low) << "aimY " << c.aimY << " bait " << c.bait;
    EXPECT_EQ(high, c.high) << "aimY " << c.aimY << " bait " << c.bait;
  }
}

TEST(FishTest, LengthsGrowThroughTheirSteps) {
  // The lengths each bait can give, over many casts at every band.
  const struct {
    int bait;
    int low, high;
  } cases[] = {{0, 7, 70}, {1, 13, 60}, {2, 23, 70}, {3, 33, 90}};
  for (const auto& c : cases) {
    platform::SeedRandom(11);
    // The top lengths are rare, hence the many casts: in the near band bait 1 needs 33, 40, 50 and
    // 60 in a row, a chance of 1/21 x 1/8 x 1/12 x 1/12, about 1 in 24000.
    std::set<int> lengths;
    for (int aimY : {240, 210, 160})
      for (int i = 0; i < 20000; ++i) lengths.insert(Outing().MakeFish(c.bait, 200, aimY).length);
    EXPECT_EQ(*lengths.begin(), c.low) << "bait " << c.bait;
    EXPECT_EQ(*lengths.rbegin(), c.high) << "bait " << c.bait;
  }
}

TEST(FishTest, PowerFollowsLength) {
  // Lengths 20 and 21 lie on either side of a jump in power, and 69 to 90 share one value. Length
  // 7 needs bait 0 and length 90 needs bait 3.
  const std::map<int, int> expected = {{7, 2},   {8, 2},   {20, 6},  {21, 12}, {30, 15}, {33, 17},
                                       {45, 21}, {48, 22}, {69, 26}, {75, 26}, {90, 26}};
  std::map<int, int> seen;
  platform::SeedRandom(3);
  for (int bait = 0; bait < 4; ++bait) {
    for (int i = 0; i < 20000; ++i) {
      const FishRecord fish = Outing().MakeFish(bait, 200, 240);
      seen[fish.length] = fish.power;
    }
  }
  for (const auto& [length, power] : expected) {
    // Without this check seen[length] would insert a 0 for a missing length and report a wrong
    // power instead.
    ASSERT_TRUE(seen.count(length)) << "no fish of length " << length;
    EXPECT_EQ(seen[length], power) << "length " << length;
  }
}

TEST(FishTest, NearTheBankAFightingFishSwimsAway) {
  // Directions are laid out like a numeric keypad: 7 to 9 lead to smaller rows, away from the
  // bank, 1 to 3 towards it, 4 and 6 sideways, and 5 is rest.
  const struct {
    int y;
    int32_t active;
    std::set<int> dirs;
  } cases[] = {
      {270, 1, {7, 8, 9}},
      {261, 1, {7, 8, 9}},
      {260, 1, {4, 5, 6, 7, 8, 9}},
      {231, 1, {4, 5, 6, 7, 8, 9}},
      {230, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {270, 0, {5}},
  };
  for (const auto& c : cases) {
    std::set<int> dirs;
    std::set<int> timers;
    platform::SeedRandom(21);
    for (int i = 0; i < 500; ++i) {
      Outing outing = Swimming(FishRecord{.length = 30, .power = 15, .stamina = 20, .dir = 5, .x = 200, .y = c.y, .active = c.active});
      outing.MoveFish();
      dirs.insert(outing.State().m_fish.dir);
      timers.insert(outing.State().m_fish.moveTimer);
      // The call that picks a move only sets direction and timer; the row does not change yet.
      EXPECT_EQ(outing.State().m_fish.y, c.y);
    }
    EXPECT_EQ(dirs, c.dirs) << "row " << c.y << " active " << c.active;
    EXPECT_EQ(*timers.begin(), 1);
    EXPECT_EQ(*timers.rbegin(), 10);
  }
}

TEST(FishTest, CurrentMoveCarriesOn) {
  const struct {
    int dir;
    int dx, dy;  // per unit of step
  } cases[] = {{7, -1, -1}, {8, 0, -1}, {9, 1, -1}, {4, -1, 0}, {6, 1, 0}, {1, -1, 1}, {2, 0, 1}, {3, 1, 1}};
  for (const auto& c : cases) {
    Outing outing = Swimming(FishRecord{
        .length = 30, .power = 15, .stamina = 100, .dir = c.dir, .moveTimer = 3, .x = 200, .y = 200, .active = 1});
    platform::SeedRandom(8);
    // The expected step is drawn first and the seed then set again, so MoveFish must spend its
    // first draw on a step in 1..power. A diagonal uses one step on both axes: a step of 5 in
    // direction 7 leads from 200,200 to 195,195.
    const int step = Outing::RandomRange(1, 15);
    platform::SeedRandom(8);
    outing.MoveFish();
    EXPECT_EQ(outing.State().m_fish.x, 200 + c.dx * step) << "dir " << c.dir;
    EXPECT_EQ(outing.State().m_fish.y, 200 + c.dy * step) << "dir " << c.dir;
    EXPECT_EQ(outing.State().m_fish.moveTimer, 2);
    EXPECT_EQ(outing.State().m_fish.dir, c.dir);
  }
}

TEST(FishTest, StaminaDecidesWhetherTheFishFights) {
  const struct {
    int32_t stamina, active, dir, moveTimer, length;
    int32_t staminaAfter, activeAfter;
  } cases[] = {
      {-1, 1, 5, 2, 30, 2, 0},      // exhausted: rests on, regaining 3
      {20, 0, 5, 2, 30, 23, 0},     // between 0 and 40 the flag keeps its value
      {20, 1, 8, 2, 30, 20, 1},
      {41, 0, 5, 0, 30, 41, 1},     // fights again above 40
      {500, 1, 8, 2, 30, 330, 1},   // at most 11 x length
      {-50, 1, 8, 2, 30, -10, 0},   // at least -10
  };
  for (const auto& c : cases) {
    Outing outing = Swimming(FishRecord{.length = c.length,
                               .power = 15,
                               .stamina = c.stamina,
                               .dir = c.dir,
                               .moveTimer = c.moveTimer,
                               .x = 200,
                               .y = 200,
                               .active = c.active});
    // The flag is judged before rest is added: -1 clears it although the fish ends at 2. Stamina
    // 41 gains nothing because its timer is 0 and the call goes into picking a new move.
    outing.MoveFish();
    EXPECT_EQ(outing.State().m_fish.stamina, c.staminaAfter) << "stamina " << c.stamina;
    EXPECT_EQ(outing.State().m_fish.active, c.activeAfter) << "stamina " << c.stamina;
  }
  // Once exhausted, every new move is a rest.
  Outing outing = Swimming(FishRecord{.length = 30, .power = 15, .stamina = -5, .dir = 8, .x = 200, .y = 200, .active = 1});
  outing.MoveFish();
  EXPECT_EQ(outing.State().m_fish.dir, 5);
}

TEST(FishTest, FarOutTheStepIsHalved) {
  std::set<int> moves;
  platform::SeedRandom(2);
  for (int i = 0; i < 200; ++i) {
    Outing outing = Swimming(FishRecord{.length = 30, .power = 4, .stamina = 100, .dir = 8, .moveTimer = 3, .x = 200, .y = 149, .active = 1});
    outing.MoveFish();
    moves.insert(149 - outing.State().m_fish.y);
  }
  // A power of 4 gives steps 1 to 4, and integer halving makes them 0, 1, 1 and 2, so a fish may
  // also stand still for a call.
  EXPECT_EQ(moves, (std::set<int>{0, 1, 2}));
}
