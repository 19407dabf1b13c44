// The landing, what it earns and the result screens.
#include <gtest/gtest.h>

#include "keep_net.h"
#include "outing_fixture.h"
#include "play_fixture.h"

using namespace outing_test;

namespace {

// Reads the buffer as 16-bit pixels with dwWidth as the row stride, so it fits only unpadded
// 16-bit pictures. Nothing checks x and y; they must lie inside the picture.
uint16_t Pixel(const _KQBMP& bmp, int x, int y) {
  return static_cast<const uint16_t*>(static_cast<const void*>(bmp.pBits))[y * static_cast<int>(bmp.dwWidth) + x];
}

// Everything but the state and the fish comes from Ready(), so a caller that needs points, a tick
// count or a filled keep net sets them on the returned state before building the Outing.
OutingState Landing(int species, int length) {
  OutingState start = Ready();
  start.m_state = kStateLanding;
  start.m_fish = FishRecord{
      .species = species, .length = length, .power = 17, .stamina = 100, .dir = 5, .x = 300, .y = 305, .active = 1};
  return start;
}

}  // namespace

// Five ticks stay in the landing state while the animation step counts 1 to 5; the sixth resets
// the step, moves on to the caught state and pays out.
TEST(ResultsTest, LandingTakesSixTicksAndItsLastEndsTheTickAtOnce) {
  OutingState start = Landing(1, 31);
  start.m_points = 5;
  Outing outing(start);
  for (int tick = 1; tick <= 5; ++tick) {
    const TickOutcome out = outing.Tick(kSpeed);
    ASSERT_EQ(outing.State().m_state, kStateLanding);
    EXPECT_EQ(out.angler.pose, AnglerPose::kLanding);
    EXPECT_FALSE(out.landed);
    EXPECT_TRUE(Sounds(out).empty());
    EXPECT_EQ(outing.State().m_animStep, tick);
    EXPECT_EQ(outing.State().m_tick, tick);
  }
  // Taken between the fifth and sixth tick, so the comparisons below show what the landing step
  // itself leaves alone.
  const uint32_t clock = outing.State().m_clock;
  const int32_t ambient = outing.State().m_ambientTicks;
  const TickOutcome out = outing.Tick(kSpeed);
  EXPECT_TRUE(out.landed);
  EXPECT_EQ(outing.State().m_state, kStateCaught);
  EXPECT_EQ(outing.State().m_animStep, 0);
  // 5 points to start with and 7 for species 1 at length 31 make 12.
  EXPECT_EQ(outing.State().m_points, 12u);
  EXPECT_EQ(tidewick::test::KeepNetCatches(outing.State().m_keepNet), (tidewick::test::Catches{{1, 31}}));
  EXPECT_EQ(Sounds(out), std::vector<std::string>{"success.shw"});
  // Nothing after the landing step ran: no counters, no clock.
  EXPECT_EQ(outing.State().m_tick, 5);
  EXPECT_EQ(outing.State().m_clock, clock);
  EXPECT_EQ(outing.State().m_ambientTicks, ambient);
}

// Each landing begins from a fresh state, so points and keep net are carried over by hand; without
// that every round would start again with an empty net and no points.
TEST(ResultsTest, ThreeLandingsFillTheKeepNetInOrder) {
  const tidewick::test::Catches catches = {{2, 60}, {0, 12}, {1, 44}};
  Outing outing;
  uint32_t points = 0;
  for (const auto& [species, length] : catches) {
    OutingState next = Landing(species, length);
    next.m_points = outing.State().m_points;
    next.m_keepNet = outing.State().m_keepNet;
    outing = Outing(next);
    for (int tick = 0; tick < 6; ++tick) outing.Tick(kSpeed);
    // The expected sum comes from CatchPoints itself, so this checks the adding up; the values are
    // pinned in FishRulesTest.
    points += CatchPoints(species, length);
  }
  EXPECT_EQ(outing.State().m_points, points);
  EXPECT_EQ(tidewick::test::KeepNetCatches(outing.State().m_keepNet), catches);
}

// Both outcomes share one path: the tick reports the fish and whether it was caught, counts m_tick
// from 9 to 10 and leaves state and clock alone.
TEST(ResultsTest, AResultScreenTickOnlyAdvancesTheBeat) {
  for (int32_t state : {kStateCaught, kStateLost}) {
    OutingState start = Landing(2, 41);
    start.m_state = state;
    start.m_tick = 9;
    Outing outing(start);
    const TickOutcome out = outing.Tick(kSpeed);
    EXPECT_TRUE(out.resultScreen);
    EXPECT_EQ(out.result.caught, state == kStateCaught);
    EXPECT_EQ(out.result.species, 2);
    EXPECT_EQ(out.result.length, 41);
    EXPECT_TRUE(out.cues.empty());
    EXPECT_EQ(outing.State().m_tick, 10);
    EXPECT_EQ(outing.State().m_state, state);
    EXPECT_EQ(outing.State().m_clock, start.m_clock);
  }
}

using ResultScreenTest = PlayTest;

TEST_F(ResultScreenTest, ResultScreenAnimatesTheFishAndChangesNothingElse) {
  // Picture [species 2][frame f][size class c] is a block of colour 16 f + c + 1.
  for (int f = 0; f < kSwimFrames; ++f)
    for (int c = 0; c < kSizeClassCount; ++c) {
      // The size class stays below 16, so each frame and class pair has a colour of its own, and
      // the added 1 keeps the first picture from being colour 0.
      _KQBMP& pic = Pictures().m_fishPic[2][f][c];
      CKQBitmapProc::CreateBlankBitmap(&pic, 8, 8, 16, 6);
      CKQBitmapProc::FillBitmap(&pic, 0, 0, 8, 8, static_cast<uint16_t>(16 * f + c + 1));
    }
  // The frames run 0, 1, 2, 1 and hold for three ticks each, a cycle of 12. Tick 30 is 6 into the
  // cycle and shows frame 2; tick 47 is 11 into it and shows frame 1. The count before the tick's
  // own increment decides, as 48 would already give frame 0.
  const struct {
    int32_t state;
    int length;
    int tick;
    int frame;
    int sizeClass;
  } cases[] = {{kStateCaught, 54, 0, 0, 4},  {kStateCaught, 20, 3, 1, 0}, {kStateLost, 31, 6, 2, 2},
               {kStateLost, 41, 9, 1, 3},    {kStateCaught, 21, 12, 0, 1}, {kStateCaught, 54, 30, 2, 4},
               {kStateLost, 54, 47, 1, 4}};
  for (const auto& c : cases) {
    OutingState start = Landing(2, c.length);
    start.m_state = c.state;
    start.m_tick = c.tick;
    PlayFrom(start);
    platform::headless::ClearTrace();
    Tick();
    // For the lost fish of 31 at tick 6, frame 2 and size class 2 give 16 * 2 + 2 + 1 = 35.
    EXPECT_EQ(Pixel(Pictures().m_back, 70, 80), 16 * c.frame + c.sizeClass + 1) << "tick " << c.tick;
    EXPECT_EQ(Rules().m_tick, c.tick + 1);
    EXPECT_EQ(Rules().m_state, c.state);
    EXPECT_TRUE(GameSounds().empty());
  }
}

// The pen is pressed before the gate closes, so a tick that got through would raise the tension.
// The final 4.0 shows that the press survived the suspension and the menu, and that one open tick
// is enough to act on it.
TEST_F(ResultScreenTest, GateStopsEveryTickWhileSuspendedOrInTheMenu) {
  PenDown(120, 200);
  game_->Suspend();
  Tick();
  EXPECT_EQ(Rules().m_tension, 0.0f);
  game_->Resume();
  game_->OpenMenu();
  ASSERT_EQ(game_->MenuState(), kMenuMain);
  Tick();
  EXPECT_EQ(Rules().m_tension, 0.0f);
  EXPECT_EQ(Rules().m_tick, 0);
  game_->OnMenuTap(220, 10);
  ASSERT_EQ(game_->MenuState(), kMenuClosed);
  game_->OnTimer(98);  // another timer changes nothing
  EXPECT_EQ(Rules().m_tension, 0.0f);
  Tick();
  EXPECT_EQ(Rules().m_tension, 4.0f);
}

// With 7 points earned, kMost - 8 ends one short of the limit and kMost - 7 lands on it exactly.
// From kMost - 6 a plain 32-bit sum would wrap to 0.
TEST(ResultsTest, PointsStopAtTheLargestCountRatherThanWrap) {
  constexpr uint32_t kMost = 4294967295u;
  const struct {
    uint32_t before;
    uint32_t after;  // a crucian of 31 earns 7
  } cases[] = {{kMost - 8, kMost - 1}, {kMost - 7, kMost}, {kMost - 6, kMost}, {kMost, kMost}};
  for (const auto& c : cases) {
    OutingState start = Landing(1, 31);
    start.m_points = c.before;
    Outing outing(start);
    for (int tick = 0; tick < 6; ++tick) outing.Tick(kSpeed);
    ASSERT_EQ(outing.State().m_state, kStateCaught);
    EXPECT_EQ(outing.State().m_points, c.after) << "from " << c.before;
  }
}

// At the limit a cast still pays for its bait, and the points fall from there.
TEST(ResultsTest, ABaitBoughtAtTheLimitIsPaidFor) {
  OutingState start = Ready();
  start.m_points = 4294967295u;
  start.m_bait = 3;
  Outing outing(start);
  // The charge is checked after a press, a release and one tick, the whole course of starting a
  // cast.
  outing.PenDown({120, 200});
  outing.PenUp();
  outing.Tick(kSpeed);
  // 4294967295 - 7 = 4294967288: bait 3 costs 7 points, and the limit does not hold the count in
  // place.
  EXPECT_EQ(outing.State().m_points, 4294967288u);
  EXPECT_EQ(outing.State().m_castBait, 3);
}
