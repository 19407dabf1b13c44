// The bite, the strike and the fight: one pull step or one tick of the rules
// at a time, and the line's break and the landing as the tick decides them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "outing_fixture.h"
#include "platform/system.h"
#include "play_fixture.h"

using namespace outing_test;

namespace {

// The counter's meaning depends on the state. While waiting it counts down to the bite, with -1
// for no bite to come; while biting it counts the ticks of the strike window; once hooked it
// counts slack ticks.
OutingState WithCounter(int32_t state, int counter) {
  OutingState start = InWater(state);
  start.m_fish.counter = counter;
  return start;
}

const std::vector<std::string> kNoSound;

}  // namespace

TEST(FightTest, BiteComesTheTickAfterTheCountdownReachesZero) {
  Outing outing(WithCounter(kStateWaiting, 2));
  Pull(outing);
  EXPECT_EQ(outing.State().m_fish.counter, 1);
  Pull(outing);
  EXPECT_EQ(outing.State().m_fish.counter, 0);
  EXPECT_EQ(outing.State().m_state, kStateWaiting);
  // The tick that finds the counter at 0 starts the bite and counts as the first of the strike
  // window, so the counter goes straight to 1.
  Pull(outing);
  EXPECT_EQ(outing.State().m_state, kStateBiting);
  EXPECT_EQ(outing.State().m_fish.counter, 1);
}

TEST(FightTest, StrikeWindowLastsTwentySixTicksAndAMissedFishNeverComesBack) {
  // From 0 the first tick already starts the bite. Ticks 1 to 25 leave the fish biting and the
  // 26th gives it up, setting the counter to -1.
  Outing outing(WithCounter(kStateWaiting, 0));
  for (int tick = 1; tick <= 25; ++tick) {
    TickOutcome out;
    EXPECT_EQ(outing.UpdateLine(out), 5);
    ASSERT_EQ(outing.State().m_state, kStateBiting) << "tick " << tick;
  }
  Pull(outing);
  EXPECT_EQ(outing.State().m_state, kStateWaiting);
  EXPECT_EQ(outing.State().m_fish.counter, -1);

  // Neither waiting nor pulling brings it back, and pulling draws no new fish.
  const FishRecord missed = outing.State().m_fish;
  for (int tick = 0; tick < 30; ++tick) Pull(outing);
  Drag(outing, {100, 100}, {100, 60});
  for (int tick = 0; tick < 5; ++tick) Pull(outing);
  EXPECT_EQ(outing.State().m_state, kStateWaiting);
  EXPECT_EQ(outing.State().m_fish.counter, -1);
  EXPECT_EQ(outing.State().m_fish.species, missed.species);
  EXPECT_EQ(outing.State().m_fish.length, missed.length);
}

// The upward drag raises the rod one step a tick, from 0 to 8. Reaching step 8 is not yet a
// strike: only the ninth tick, which finds the rod already there, hooks the fish.
TEST(FightTest, StrikeNeedsTheRodFullyRaised) {
  Outing outing(WithCounter(kStateBiting, 0));
  Drag(outing, {100, 100}, {100, 60});
  for (int tick = 0; tick < 8; ++tick) {
    const TickOutcome out = Pull(outing);
    EXPECT_EQ(outing.State().m_state, kStateBiting);
    EXPECT_EQ(outing.State().m_animStep, tick + 1);
    EXPECT_EQ(out.angler.pose, AnglerPose::kRaising);
    EXPECT_EQ(out.angler.step, tick);
    // The rod passes the point where the line comes taut once.
    EXPECT_EQ(Sounds(out), tick == 6 ? std::vector<std::string>{"getrod2.shw"} : kNoSound);
  }
  const TickOutcome struck = Pull(outing);
  EXPECT_EQ(outing.State().m_state, kStateHooked);
  // The strike window's count must be cleared, because the same counter now measures slack.
  EXPECT_EQ(outing.State().m_fish.counter, 0);
  EXPECT_EQ(struck.angler.pose, AnglerPose::kFighting);
  EXPECT_TRUE(struck.angler.hooked);
}

TEST(FightTest, RodSinksBackWhenThePenStops) {
  OutingState start = WithCounter(kStateBiting, 0);
  start.m_animStep = 7;
  Outing outing(start);
  // Going down from step 7 to 6 passes the same point as going up from 6 to 7, but with a
  // different sound.
  EXPECT_EQ(Sounds(Pull(outing)), std::vector<std::string>{"getrod.shw"});
  EXPECT_EQ(outing.State().m_animStep, 6);
  Pull(outing);
  EXPECT_EQ(outing.State().m_animStep, 5);
  // A nibbling float stops the lowering rod at its fifth frame (index 4), so the tip follows the float.
  OutingState nibbling = outing.State();
  nibbling.m_floatDip = 1;
  outing = Outing(nibbling);
  // Five ticks would take the rod from step 5 to 0; the nibble holds it at 4 after the first.
  for (int tick = 0; tick < 5; ++tick) Pull(outing);
  EXPECT_EQ(outing.State().m_animStep, 4);
}

TEST(FightTest, TheRodRestsOverAStillFloatAndIsHeldUpBeforeACast) {
  Outing waiting(InWater(kStateWaiting));
  EXPECT_EQ(Pull(waiting).angler.pose, AnglerPose::kResting);
  Outing idle(Ready());
  EXPECT_EQ(Pull(idle).angler.pose, AnglerPose::kReady);
}

TEST(FightTest, PullWhileWaitingDrawsANewFishAtTheSamePoint) {
  Outing outing(InWater(kStateWaiting, 260, 190));
  Drag(outing, {100, 100}, {100, 60});
  // The same seed is set before both draws, so MakeFish on a separate outing predicts the fish.
  // This works only while Pull takes no other random number before it makes the fish.
  platform::SeedRandom(4242);
  const FishRecord expected = Outing().MakeFish(0, 260, 190);
  platform::SeedRandom(4242);
  Pull(outing);
  const FishRecord& fish = outing.State().m_fish;
  EXPECT_EQ(fish.counter, expected.counter);
  EXPECT_EQ(fish.length, expected.length);
  EXPECT_EQ(fish.species, expected.species);
  EXPECT_EQ(fish.x, 260);
  EXPECT_EQ(fish.y, 190);
}

TEST(FightTest, NewFishOfACastUseTheBaitPaidAtTheCast) {
  // Cast with one bait, then choose another while the float waits: the fish
  // that come until the next cast are still of the bait paid for.
  for (const auto& [paid, chosen] : {std::pair{0, 3}, std::pair{3, 0}}) {
    OutingState start = Ready();
    // Seven points are just enough for bait 3, so one amount serves both pairs.
    start.m_points = 7;
    start.m_bait = paid;
    Outing outing(start);
    outing.PenDown({120, 200});
    outing.PenUp();
    // The cast is played through, since the launch is what records the bait paid for. The bound of
    // 100 keeps a cast that never ends from hanging the test.
    for (int tick = 0; tick < 100 && outing.State().m_state != kStateWaiting; ++tick) outing.Tick(kSpeed);
    ASSERT_EQ(outing.State().m_state, kStateWaiting);
    const uint32_t points = outing.State().m_points;
    ASSERT_TRUE(outing.ChooseBait(chosen));
    const FishRecord before = outing.State().m_fish;
    Drag(outing, {100, 100}, {100, 60});
    platform::SeedRandom(77);
    const FishRecord expected = Outing().MakeFish(paid, before.x, before.y);
    platform::SeedRandom(77);
    Pull(outing);
    EXPECT_EQ(outing.State().m_fish.counter, expected.counter) << "paid " << paid;
    EXPECT_EQ(outing.State().m_fish.length, expected.length) << "paid " << paid;
    // Points are taken at the launch only; neither the new choice nor the new fish costs anything.
    EXPECT_EQ(outing.State().m_points, points) << "paid " << paid;
  }
}

TEST(FightTest, RaisedRodReelsTheFloatFiftyRowsATick) {
  // With the counter at -1 no bite can interrupt the reeling, and with no fish on the line the
  // tension stays 0.
  OutingState start = WithCounter(kStateWaiting, -1);
  start.m_fish.x = 260;
  start.m_fish.y = 160;
  start.m_animStep = 8;
  Outing outing(start);
  Drag(outing, {100, 100}, {100, 140});
  Pull(outing);
  EXPECT_EQ(outing.State().m_fish.y, 210);
  EXPECT_EQ(outing.State().m_tension, 0.0f);
}

TEST(FightTest, SlackPenLetsTheTensionFall) {
  const struct {
    float tension;
    int32_t active;
    int32_t fishDir;
    float after;
  } cases[] = {
      {50.0f, 1, 5, 46.5f},  // still pen: 3 + 0.5 in the middle column
      {50.0f, 0, 5, 41.5f},  // exhausted fish
      {2.0f, 1, 5, 0.0f},    // never below 0
      {10.0f, 1, 8, 11.5f},  // a fish swimming away adds a third of its power (17 / 3)
      {45.0f, 1, 8, 41.5f},  // ...only while the tension is below 40
  };
  // An exhausted fish lets the tension fall by 8.5 in all, an active one by 3.5. The share of a
  // fish swimming away is a whole-number division, 17 / 3 = 5, so 10 + 5 - 3.5 = 11.5.
  for (const auto& c : cases) {
    OutingState start = InWater(kStateHooked);
    start.m_fish.active = c.active;
    start.m_fish.stamina = c.active ? 100 : 20;
    start.m_fish.dir = c.fishDir;
    start.m_fish.moveTimer = 5;
    start.m_fish.counter = 7;
    start.m_tension = c.tension;
    Outing outing(start);
    Pull(outing);
    EXPECT_FLOAT_EQ(outing.State().m_tension, c.after) << "from " << c.tension;
    // Each slack tick adds one to the counter that finally loses the fish.
    EXPECT_EQ(outing.State().m_fish.counter, 8);
  }
}

// Directions are laid out as on a numeric keypad: 4 is left, 6 right, 8 away from the angler, and
// down and left is 1. A fish going left yields to this pull with 2 more tension; one going right
// adds 3 and is dragged 2 columns left.
TEST(FightTest, PullTowardsAFishSwimmingTheSameWayOnlyReelsIn) {
  const struct {
    int32_t fishDir;
    float tension;
    int xShift;
  } cases[] = {{4, 22.0f, 0}, {6, 23.0f, -2}};
  for (const auto& c : cases) {
    OutingState start = InWater(kStateHooked, 240, 200);
    start.m_fish.dir = c.fishDir;
    start.m_fish.moveTimer = 5;
    start.m_tension = 20.0f;
    Outing outing(start);
    // The pen travels about 84.85 pixels, and the strength is a quarter of that in whole numbers,
    // just as a drag of 20 gives 5.
    Drag(outing, {100, 100}, {40, 160});  // down and left, strength 21
    platform::SeedRandom(9);
    // The fish's own step is random, so it is drawn here first and the seed set again; it must be
    // the first number Pull takes.
    const int step = Outing::RandomRange(1, start.m_fish.power);
    platform::SeedRandom(9);
    const TickOutcome out = Pull(outing);
    EXPECT_EQ(outing.State().m_fish.y, 202);
    EXPECT_FLOAT_EQ(outing.State().m_tension, c.tension);
    EXPECT_EQ(outing.State().m_fish.x, 240 + c.xShift + (c.fishDir == 4 ? -step : step));
    // A pull ends the run of slack ticks, so the count starts over.
    EXPECT_EQ(outing.State().m_fish.counter, 0);
    EXPECT_EQ(out.angler.direction, 1);
    EXPECT_EQ(out.angler.strength, 21);
  }
}

// The limit is tested after the slack is taken off and is exclusive: 133.5 - 3.5 = 130 holds,
// while 134 - 3.5 = 130.5 breaks.
TEST(FightTest, LineBreaksAboveOneHundredAndThirty) {
  const struct {
    float tension;  // before the tick's 3.5 of slack
    bool breaks;
  } cases[] = {{133.5f, false}, {134.0f, true}};
  for (const auto& c : cases) {
    OutingState start = InWater(kStateHooked);
    start.m_fish.moveTimer = 5;
    start.m_tension = c.tension;
    Outing outing(start);
    const TickOutcome out = outing.Tick(kSpeed);
    EXPECT_EQ(outing.State().m_state, c.breaks ? kStateLost : kStateHooked) << c.tension;
    EXPECT_EQ(Sounds(out), c.breaks ? (std::vector<std::string>{"brk.shw", "pause", "fail.shw"}) : kNoSound);
  }
}

// Within a band of lengths each extra unit costs two ticks of patience, and the limit jumps up
// where the next band starts. From 110 at length 20 it falls to 110 - 14 * 2 = 82 at 34, then 35
// begins again at 100.
TEST(FightTest, SlackLimitsByLength) {
  const struct {
    int length;
    int lastHoldingCounter;
  } cases[] = {{19, 82}, {20, 110}, {34, 82}, {35, 100}, {44, 82}, {45, 110},
               {54, 92}, {55, 150}, {79, 102}, {80, 130}, {85, 120}};
  for (const auto& c : cases) {
    // Each length is tried on both sides of its limit: at length 20 a count of 110 still holds and
    // 111 loses the fish.
    for (int counter : {c.lastHoldingCounter, c.lastHoldingCounter + 1}) {
      OutingState start = InWater(kStateHooked);
      start.m_fish.length = c.length;
      start.m_fish.moveTimer = 5;
      start.m_fish.counter = counter - 1;  // the slack tick adds one
      start.m_tension = 10.0f;
      Outing outing(start);
      outing.Tick(kSpeed);
      EXPECT_EQ(outing.State().m_state, counter > c.lastHoldingCounter ? kStateLost : kStateHooked)
          << "length " << c.length << " counter " << counter;
    }
  }
}

TEST(FightTest, BreakAndLandingInOneTickLandsTheFish) {
  OutingState start = InWater(kStateHooked, 300, 300);
  start.m_fish.moveTimer = 5;
  // 140 - 3.5 = 136.5 is over the breaking limit, while the fish starts within landing distance.
  // The break's sounds are still asked for, but the landing has the last word on the state.
  start.m_tension = 140.0f;
  start.m_animStep = 3;
  Outing outing(start);
  const TickOutcome out = outing.Tick(kSpeed);
  EXPECT_EQ(outing.State().m_state, kStateLanding);
  // The landing starts its own animation, so the rod's old step 3 must not carry over.
  EXPECT_EQ(outing.State().m_animStep, 0);
  EXPECT_EQ(Sounds(out), (std::vector<std::string>{"brk.shw", "pause", "fail.shw"}));
}

// Measured from the reel point (300, 310), the three fish start 5, about 15.6 and 20 away; only
// the last stays hooked.
TEST(FightTest, FishAtTheAnglersFeetIsLanded) {
  const struct {
    int x, y;
    int32_t after;
  } cases[] = {{300, 305, kStateLanding}, {310, 298, kStateLanding}, {300, 290, kStateHooked}};
  for (const auto& c : cases) {
    OutingState start = InWater(kStateHooked, c.x, c.y);
    start.m_fish.moveTimer = 5;
    start.m_tension = 10.0f;
    Outing outing(start);
    const TickOutcome out = outing.Tick(kSpeed);
    EXPECT_EQ(outing.State().m_state, c.after) << c.x << "," << c.y;
    EXPECT_EQ(Sounds(out), kNoSound);
  }
}

// Either condition alone ends the cast: closer than 30 to the reel point (300, 310), or a row
// greater than 300. Both limits are exclusive, so a distance of 30 and row 300 keep the float out.
TEST(FightTest, FloatReeledBackEndsTheCastQuietly) {
  const struct {
    int x, y;
    int32_t after;
  } cases[] = {{300, 282, kStateIdle},     // 28 from the reel point
               {300, 280, kStateWaiting},  // 30
               {150, 301, kStateIdle},     // below row 300
               {150, 300, kStateWaiting}};
  for (const auto& c : cases) {
    OutingState start = WithCounter(kStateWaiting, -1);
    start.m_fish.x = c.x;
    start.m_fish.y = c.y;
    Outing outing(start);
    const TickOutcome out = outing.Tick(kSpeed);
    EXPECT_EQ(outing.State().m_state, c.after) << c.x << "," << c.y;
    EXPECT_EQ(Sounds(out), kNoSound);
  }
}

TEST(FightTest, ReelSoundsByTension) {
  const struct {
    float tension;  // after the tick's pull
    bool oddTick;
    const char* sound;
  } cases[] = {{45.0f, true, "t01.shw"},  {45.0f, false, nullptr},   {60.0f, true, "t02.shw"},
               {60.0f, false, nullptr},   {70.0f, false, "t03.shw"}, {80.0f, false, "t04.shw"},
               {95.0f, false, "t05.shw"}, {105.0f, true, "t06.shw"}, {40.0f, true, nullptr}};
  for (const auto& c : cases) {
    OutingState start = InWater(kStateHooked, 200, 200);
    start.m_fish.moveTimer = 5;
    // The tick takes 0.5 off before the sound is chosen, so the start is set that much higher to
    // arrive exactly at the value in the table.
    start.m_tension = c.tension + 0.5f;
    // At 45 and 60 the sound comes on odd ticks only, whereas 70, 80 and 95 sound on an even one.
    // At 40 even an odd tick is silent.
    start.m_tick = c.oddTick ? 7 : 8;
    Outing outing(start);
    Drag(outing, {100, 100}, {100, 120});  // straight down, strength 5: the middle column takes 0.5 off
    const TickOutcome out = outing.Tick(kSpeed);
    EXPECT_EQ(Sounds(out), c.sound ? std::vector<std::string>{c.sound} : kNoSound)
        << c.tension << (c.oddTick ? " odd" : " even");
  }
}

// The window plays what the rules ask for, in their order, the pause included.
using FightWindowTest = PlayTest;

TEST_F(FightWindowTest, ABreakingLinePlaysItsSoundsAroundTheOnePause) {
  OutingState start = InWater(kStateHooked);
  start.m_fish.moveTimer = 5;
  start.m_tension = 134.0f;
  PlayFrom(start);
  Tick();
  // The pause is not a sound: the window carries it out as a sleep, so it is missing here and
  // looked for in the trace.
  EXPECT_EQ(GameSounds(), (std::vector<std::string>{"brk.shw", "fail.shw"}));
  const std::vector<std::string> lines = platform::headless::TraceLines();
  // Gives the index of the first trace line containing the text, or the number of lines if there
  // is none.
  auto at = [&](const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
  };
  EXPECT_LT(at("brk.shw"), at("sleep 1000"));
  EXPECT_LT(at("sleep 1000"), at("fail.shw"));
  // Without this check a missing last sound would pass, since its index would be the line count
  // and so greater than the sleep's.
  EXPECT_LT(at("fail.shw"), lines.size());
  EXPECT_EQ(platform::headless::TraceEvents("sleep").size(), 1u);
}
