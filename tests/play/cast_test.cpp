// Charging and launching a cast, and its animation.
#include "play_fixture.h"

using CastTest = PlayTest;

TEST_F(CastTest, ShortestTapCastsWithPowerFour) {
  PenDown(120, 200);
  PenUp(120, 200);
  // Lifting the pen does not launch by itself. The next tick does, with power 4, and the distance
  // follows from it: 250 - 4 = 246, as full power gives 250 - 100 = 150 in the next test.
  EXPECT_EQ(game_->m_state, kStateCharging);
  Tick();
  EXPECT_EQ(game_->m_state, kStateCasting);
  EXPECT_EQ(game_->m_fish.y, 246);
  EXPECT_EQ(game_->m_fish.x, 240);
  EXPECT_EQ(game_->m_animStep, 1);  // the launch tick already drew the cast's first frame
}

TEST_F(CastTest, PowerTopsOutAtOneHundredAfterTwentyFiveTicks) {
  PenDown(120, 200);
  // Each tick adds 4, so 24 ticks give 96 and the 25th reaches the limit, where the power stays
  // while the pen is held.
  for (int i = 0; i < 24; ++i) Tick();
  EXPECT_FLOAT_EQ(game_->m_tension, 96.0f);
  Tick();
  EXPECT_FLOAT_EQ(game_->m_tension, 100.0f);
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_FLOAT_EQ(game_->m_tension, 100.0f);
  EXPECT_EQ(game_->m_state, kStateCharging);
  PenUp(120, 200);
  Tick();
  EXPECT_EQ(game_->m_fish.y, 150);
}

TEST_F(CastTest, PenXAimsTheCast) {
  const struct {
    int penX;
    // The values fit 240 + (penX - 120) / 2 with division toward zero: 1 gives 240 - 59 = 181,
    // while 119 and 121 both give 240.
    int aimX;
  } cases[] = {{0, 180}, {1, 181}, {119, 240}, {121, 240}, {122, 241}, {239, 299}};
  for (const auto& c : cases) {
    game_->NewCast();
    PenDown(100, 200);
    PenMove(c.penX, 200);
    PenUp(c.penX, 200);
    Tick();
    EXPECT_EQ(game_->m_fish.x, c.aimX) << "pen x " << c.penX;
  }
}

TEST_F(CastTest, BaitIsPaidAtLaunchOrFallsBackToTheFreeOne) {
  const struct {
    int32_t bait;
    uint32_t points;
    int32_t baitAfter;
    // Baits 1, 2 and 3 cost 4, 5 and 7 points. When the points fall short the bait becomes 0 and
    // nothing is paid, even if a cheaper one were affordable: bait 3 with 6 points ends as bait 0
    // with 6.
    uint32_t pointsAfter;
  } cases[] = {
      {0, 0, 0, 0}, {1, 4, 1, 0}, {1, 3, 0, 3}, {2, 5, 2, 0}, {2, 4, 0, 4},
      {3, 7, 3, 0}, {3, 6, 0, 6}, {3, 20, 3, 13},
  };
  for (const auto& c : cases) {
    game_->NewCast();
    game_->m_bait = c.bait;
    game_->m_points = c.points;
    PenDown(120, 200);
    PenUp(120, 200);
    Tick();
    EXPECT_EQ(game_->m_bait, c.baitAfter) << "bait " << c.bait << " points " << c.points;
    EXPECT_EQ(game_->m_points, c.pointsAfter) << "bait " << c.bait << " points " << c.points;
  }
}

TEST_F(CastTest, AnimationLastsTwentyThreeTicksWithItsSounds) {
  PenDown(120, 200);
  PenUp(120, 200);
  std::vector<std::string> soundsAtTick[24];
  int castingTicks = 0;
  // Allows one tick more than expected, so an animation that runs too long is counted as 24 and
  // fails below.
  for (int tick = 0; tick < 24 && game_->m_state != kStateWaiting; ++tick) {
    // Cleared before each tick so that the sounds read afterwards belong to that tick alone.
    platform::headless::ClearTrace();
    Tick();
    soundsAtTick[tick] = GameSounds();
    ++castingTicks;
  }
  EXPECT_EQ(castingTicks, 23);
  EXPECT_EQ(game_->m_state, kStateWaiting);
  EXPECT_EQ(game_->m_animStep, 0);
  EXPECT_EQ(game_->m_tension, 0.0f);
  // Casting tick n runs animation step n.
  EXPECT_EQ(soundsAtTick[8], std::vector<std::string>{"put.shw"});
  EXPECT_EQ(soundsAtTick[17], std::vector<std::string>{"pong.shw"});
  EXPECT_EQ(soundsAtTick[20], std::vector<std::string>{"getrod.shw"});
  for (int tick : {0, 1, 7, 9, 16, 18, 19, 21, 22}) EXPECT_TRUE(soundsAtTick[tick].empty()) << "tick " << tick;
}
