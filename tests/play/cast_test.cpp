// Charging and launching a cast, and its animation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outing_fixture.h"

using namespace outing_test;

namespace {

// A tap at (x, 200) after the pen came down at (downX, 200).
Outing TappedAt(OutingState start, int x, int downX = 120) {
  // No tick runs here, so the outing is still charging when it is returned, and the caller's first
  // Tick launches the cast.
  Outing outing(std::move(start));
  outing.PenDown({downX, 200});
  outing.PenMove({x, 200});
  outing.PenUp();
  return outing;
}

}  // namespace

// A release only takes effect at the next tick, which still adds its 4 of power before launching.
// The float lands at row 250 - power, here 250 - 4 = 246.
TEST(CastTest, ShortestTapCastsWithPowerFour) {
  Outing outing(Ready());
  EXPECT_EQ(outing.PenDown({120, 200}), TapResult::kHolding);
  outing.PenUp();
  EXPECT_EQ(outing.State().m_state, kStateCharging);
  const TickOutcome out = outing.Tick(kSpeed);
  EXPECT_EQ(outing.State().m_state, kStateCasting);
  EXPECT_EQ(outing.State().m_fish.y, 246);
  EXPECT_EQ(outing.State().m_fish.x, 240);
  // The launch tick already shows the cast's first frame.
  EXPECT_EQ(out.angler.pose, AnglerPose::kCasting);
  // The outcome reports the step that was shown, while the state already holds the next one.
  EXPECT_EQ(out.angler.step, 0);
  EXPECT_EQ(outing.State().m_animStep, 1);
}

// Each tick held adds 4, so 24 ticks give 96 and the 25th reaches the cap. The launch tick must
// respect the cap too: row 150 is 250 - 100.
TEST(CastTest, PowerTopsOutAtOneHundredAfterTwentyFiveTicks) {
  Outing outing(Ready());
  outing.PenDown({120, 200});
  for (int i = 0; i < 24; ++i) outing.Tick(kSpeed);
  EXPECT_FLOAT_EQ(outing.State().m_tension, 96.0f);
  outing.Tick(kSpeed);
  EXPECT_FLOAT_EQ(outing.State().m_tension, 100.0f);
  for (int i = 0; i < 5; ++i) outing.Tick(kSpeed);
  EXPECT_FLOAT_EQ(outing.State().m_tension, 100.0f);
  EXPECT_EQ(outing.State().m_state, kStateCharging);
  outing.PenUp();
  outing.Tick(kSpeed);
  EXPECT_EQ(outing.State().m_fish.y, 150);
}

// The aim is 240 + (pen x - 120) / 2, truncated towards zero, so 119, 120 and 121 all give 240,
// and 239 gives 240 + 59 = 299.
TEST(CastTest, PenXAimsTheCast) {
  const struct {
    int penX;
    int aimX;
  } cases[] = {{0, 180}, {1, 181}, {119, 240}, {121, 240}, {122, 241}, {239, 299}};
  for (const auto& c : cases) {
    // The pen comes down at 100, which would aim at 230. No case expects that value, so using the
    // first position instead of the last fails every case.
    Outing outing = TappedAt(Ready(), c.penX, 100);
    outing.Tick(kSpeed);
    EXPECT_EQ(outing.State().m_fish.x, c.aimX) << "pen x " << c.penX;
  }
}

// Baits 1, 2 and 3 cost 4, 5 and 7 points, and exactly enough is enough. One point short switches
// to bait 0 and leaves the points untouched.
TEST(CastTest, BaitIsPaidAtLaunchOrFallsBackToTheFreeOne) {
  const struct {
    int32_t bait;
    uint32_t points;
    int32_t baitAfter;
    uint32_t pointsAfter;
  } cases[] = {
      {0, 0, 0, 0}, {1, 4, 1, 0}, {1, 3, 0, 3}, {2, 5, 2, 0}, {2, 4, 0, 4},
      {3, 7, 3, 0}, {3, 6, 0, 6}, {3, 20, 3, 13},
  };
  for (const auto& c : cases) {
    OutingState start = Ready();
    start.m_bait = c.bait;
    start.m_points = c.points;
    Outing outing = TappedAt(start, 120);
    outing.Tick(kSpeed);
    EXPECT_EQ(outing.State().m_bait, c.baitAfter) << "bait " << c.bait << " points " << c.points;
    // The bait in use is stored apart from the chosen one, since the player may choose again while
    // the float is out.
    EXPECT_EQ(outing.State().m_castBait, c.baitAfter) << "bait " << c.bait << " points " << c.points;
    EXPECT_EQ(outing.State().m_points, c.pointsAfter) << "bait " << c.bait << " points " << c.points;
  }
}

TEST(CastTest, AnimationLastsTwentyThreeTicksWithItsSounds) {
  Outing outing = TappedAt(Ready(), 120);
  std::vector<std::string> soundsAtTick[24];
  int castingTicks = 0;
  // The limit is one tick above the expected 23, so an animation that runs too long shows up as a
  // wrong count instead of looping on.
  for (int tick = 0; tick < 24 && outing.State().m_state != kStateWaiting; ++tick) {
    const TickOutcome out = outing.Tick(kSpeed);
    EXPECT_EQ(out.angler.pose, AnglerPose::kCasting);
    EXPECT_EQ(out.angler.step, tick);
    soundsAtTick[tick] = Sounds(out);
    ++castingTicks;
  }
  EXPECT_EQ(castingTicks, 23);
  EXPECT_EQ(outing.State().m_state, kStateWaiting);
  EXPECT_EQ(outing.State().m_animStep, 0);
  EXPECT_EQ(outing.State().m_tension, 0.0f);
  // Casting tick n runs animation step n.
  EXPECT_EQ(soundsAtTick[8], std::vector<std::string>{"put.shw"});
  EXPECT_EQ(soundsAtTick[17], std::vector<std::string>{"pong.shw"});
  EXPECT_EQ(soundsAtTick[20], std::vector<std::string>{"getrod.shw"});
  for (int tick : {0, 1, 7, 9, 16, 18, 19, 21, 22}) EXPECT_TRUE(soundsAtTick[tick].empty()) << "tick " << tick;
}
