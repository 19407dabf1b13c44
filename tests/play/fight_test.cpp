// The bite, the strike and the fight: one tick of the fight step at a time,
// and the line's break and the landing as the play loop decides them.
#include <utility>

#include "play_fixture.h"

using FightTest = PlayTest;

// The counter runs down to 0, and the bite comes on the next tick that finds it there. From 2, two
// ticks give 1 and 0 with the float still waiting, and the third turns the state to biting.
TEST_F(FightTest, BiteComesTheTickAfterTheCountdownReachesZero) {
  PutFloatInWater(kStateWaiting);
  game_->m_fish.counter = 2;
  game_->UpdateLine();
  EXPECT_EQ(game_->m_fish.counter, 1);
  game_->UpdateLine();
  EXPECT_EQ(game_->m_fish.counter, 0);
  EXPECT_EQ(game_->m_state, kStateWaiting);
  game_->UpdateLine();
  EXPECT_EQ(game_->m_state, kStateBiting);
  // From here the counter runs upwards: while the fish bites it counts the ticks of the strike
  // window, and the tick of the bite is already the first.
  EXPECT_EQ(game_->m_fish.counter, 1);
}

TEST_F(FightTest, StrikeWindowLastsTwentySixTicksAndAMissedFishNeverComesBack) {
  PutFloatInWater(kStateWaiting);
  game_->m_fish.counter = 0;
  for (int tick = 1; tick <= 25; ++tick) {
    EXPECT_EQ(game_->UpdateLine(), 5);
    ASSERT_EQ(game_->m_state, kStateBiting) << "tick " << tick;
  }
  game_->UpdateLine();
  EXPECT_EQ(game_->m_state, kStateWaiting);
  // A counter of -1 means no fish is coming. The countdown leaves it alone, so this cast gets no
  // further bite.
  EXPECT_EQ(game_->m_fish.counter, -1);

  // Neither waiting nor pulling brings it back, and pulling draws no new fish.
  const FishRecord missed = game_->m_fish;
  for (int tick = 0; tick < 30; ++tick) game_->UpdateLine();
  PenDown(100, 100);
  PenMove(100, 60);
  for (int tick = 0; tick < 5; ++tick) game_->UpdateLine();
  EXPECT_EQ(game_->m_state, kStateWaiting);
  EXPECT_EQ(game_->m_fish.counter, -1);
  EXPECT_EQ(game_->m_fish.species, missed.species);
  EXPECT_EQ(game_->m_fish.length, missed.length);
}

// The rod climbs one step a tick. The eighth tick brings it to step 8 with the fish still only
// biting, and the ninth finds it there and hooks the fish, well inside the strike window.
TEST_F(FightTest, StrikeNeedsTheRodFullyRaised) {
  PutFloatInWater(kStateBiting);
  game_->m_fish.counter = 0;
  PenDown(100, 100);
  PenMove(100, 60);
  for (int tick = 0; tick < 8; ++tick) {
    platform::headless::ClearTrace();
    game_->UpdateLine();
    EXPECT_EQ(game_->m_state, kStateBiting);
    EXPECT_EQ(game_->m_animStep, tick + 1);
    // The rod passes the point where the line comes taut once.
    EXPECT_EQ(GameSounds(), tick == 6 ? std::vector<std::string>{"getrod2.shw"} : std::vector<std::string>{});
  }
  game_->UpdateLine();
  EXPECT_EQ(game_->m_state, kStateHooked);
  // A hooked fish uses the same counter for slack ticks, so it has to start again from 0 rather
  // than keep the ticks of the bite.
  EXPECT_EQ(game_->m_fish.counter, 0);
}

TEST_F(FightTest, RodSinksBackWhenThePenStops) {
  PutFloatInWater(kStateBiting);
  game_->m_fish.counter = 0;
  game_->m_animStep = 7;
  game_->UpdateLine();
  EXPECT_EQ(game_->m_animStep, 6);
  EXPECT_EQ(GameSounds(), std::vector<std::string>{"getrod.shw"});
  game_->UpdateLine();
  EXPECT_EQ(game_->m_animStep, 5);
  // A nibbling float stops the lowering rod at its fifth frame (index 4), so the tip follows the float.
  game_->m_floatDip = 1;
  // From step 5, five ticks would bring the rod down to 0 if the dip did not hold it.
  for (int tick = 0; tick < 5; ++tick) game_->UpdateLine();
  EXPECT_EQ(game_->m_animStep, 4);
}

TEST_F(FightTest, PullWhileWaitingDrawsANewFishAtTheSamePoint) {
  PutFloatInWater(kStateWaiting, 260, 190);
  PenDown(100, 100);
  PenMove(100, 60);
  // The seed is set twice because making the expected fish uses up draws. The two match only while
  // UpdateLine draws nothing else before it makes its fish.
  platform::SeedRandom(4242);
  const FishRecord expected = game_->MakeFish(0, 260, 190);
  platform::SeedRandom(4242);
  game_->UpdateLine();
  EXPECT_EQ(game_->m_fish.counter, expected.counter);
  EXPECT_EQ(game_->m_fish.length, expected.length);
  EXPECT_EQ(game_->m_fish.species, expected.species);
  EXPECT_EQ(game_->m_fish.x, 260);
  EXPECT_EQ(game_->m_fish.y, 190);
}

TEST_F(FightTest, NewFishOfACastUseTheBaitPaidAtTheCast) {
  // Cast with the free bait, then choose the dearest while the float waits:
  // the fish that come until the next cast are still free-bait fish.
  for (const auto& [paid, chosen] : {std::pair{0, 3}, std::pair{3, 0}}) {
    game_->NewCast();
    // 7 points pay for exactly one cast with bait 3, the dearest.
    game_->m_points = 7;
    game_->m_bait = paid;
    PenDown(120, 200);
    PenUp(120, 200);
    for (int tick = 0; tick < 100 && game_->m_state != kStateWaiting; ++tick) Tick();
    ASSERT_EQ(game_->m_state, kStateWaiting);
    // Read after the cast was paid, so the comparison below shows that pulling for a new fish
    // costs nothing more.
    const uint32_t points = game_->m_points;
    game_->m_bait = chosen;
    const FishRecord before = game_->m_fish;
    PenDown(100, 100);
    PenMove(100, 60);
    platform::SeedRandom(77);
    const FishRecord expected = game_->MakeFish(paid, before.x, before.y);
    platform::SeedRandom(77);
    game_->UpdateLine();
    PenUp(100, 60);
    EXPECT_EQ(game_->m_fish.counter, expected.counter) << "paid " << paid;
    EXPECT_EQ(game_->m_fish.length, expected.length) << "paid " << paid;
    EXPECT_EQ(game_->m_points, points) << "paid " << paid;
  }
}

TEST_F(FightTest, RaisedRodReelsTheFloatFiftyRowsATick) {
  PutFloatInWater(kStateWaiting, 260, 160);
  // With no fish coming, the pull draws no new one and only reels. The record still holds the
  // float's position, and a higher row is nearer the bank.
  game_->m_fish.counter = -1;
  game_->m_animStep = 8;
  PenDown(100, 100);
  PenMove(100, 140);
  game_->UpdateLine();
  EXPECT_EQ(game_->m_fish.y, 210);
  EXPECT_EQ(game_->m_tension, 0.0f);
}

TEST_F(FightTest, SlackPenLetsTheTensionFall) {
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
  for (const auto& c : cases) {
    PutFloatInWater(kStateHooked);
    game_->m_fish.active = c.active;
    // Stamina 20 lies between 0 and 40, where the move step leaves the active flag as set. With
    // 100 the exhausted fish would start fighting again within the tick.
    game_->m_fish.stamina = c.active ? 100 : 20;
    game_->m_fish.dir = c.fishDir;
    // A running move timer keeps the fish on its given direction; at 0 it would draw a new one.
    game_->m_fish.moveTimer = 5;
    game_->m_fish.counter = 7;
    game_->m_tension = c.tension;
    game_->UpdateLine();
    // From 50, the slack takes 3.5 and leaves 46.5; an exhausted fish takes 5 more, leaving 41.5.
    // From 10, the slack leaves 6.5 and the fish swimming away adds 5, the whole part of 17 / 3.
    EXPECT_FLOAT_EQ(game_->m_tension, c.after) << "from " << c.tension;
    EXPECT_EQ(game_->m_fish.counter, 8);
  }
}

TEST_F(FightTest, PullTowardsAFishSwimmingTheSameWayOnlyReelsIn) {
  const struct {
    int32_t fishDir;
    float tension;
    int xShift;
  } cases[] = {{4, 22.0f, 0}, {6, 23.0f, -2}};
  for (const auto& c : cases) {
    PutFloatInWater(kStateHooked, 240, 200);
    game_->m_fish.dir = c.fishDir;
    game_->m_fish.moveTimer = 5;
    game_->m_tension = 20.0f;
    PenDown(100, 100);
    PenMove(40, 160);  // down and left, strength 21
    platform::SeedRandom(9);
    // The fish's own step is the first draw of the tick, so the same seed gives it in advance.
    const int step = game_->RandomRange(1, game_->m_fish.power);
    platform::SeedRandom(9);
    game_->UpdateLine();
    EXPECT_EQ(game_->m_fish.y, 202);
    EXPECT_FLOAT_EQ(game_->m_tension, c.tension);
    // Pulling left against a fish going right drags it 2 columns left on top of its own step, and
    // raises the tension by 3. With a fish already going left the pull adds no columns and raises
    // it by 2.
    EXPECT_EQ(game_->m_fish.x, 240 + c.xShift + (c.fishDir == 4 ? -step : step));
    EXPECT_EQ(game_->m_fish.counter, 0);
    PenUp(40, 160);
  }
}

TEST_F(FightTest, LineBreaksAboveOneHundredAndThirty) {
  const struct {
    float tension;  // before the tick's 3.5 of slack
    bool breaks;
  } cases[] = {{133.5f, false}, {134.0f, true}};
  // The limit is compared after the slack: 133.5 falls to 130 and holds, 134 falls to 130.5 and
  // breaks.
  for (const auto& c : cases) {
    PutFloatInWater(kStateHooked);
    game_->m_fish.moveTimer = 5;
    game_->m_tension = c.tension;
    platform::headless::ClearTrace();
    Tick();
    EXPECT_EQ(game_->m_state, c.breaks ? kStateLost : kStateHooked) << c.tension;
    if (c.breaks) {
      EXPECT_EQ(GameSounds(), (std::vector<std::string>{"brk.shw", "fail.shw"}));
      EXPECT_EQ(platform::headless::TraceEvents("sleep").size(), 1u);
    } else {
      EXPECT_TRUE(GameSounds().empty());
    }
  }
}

TEST_F(FightTest, SlackLimitsByLength) {
  const struct {
    int length;
    int lastHoldingCounter;
  } cases[] = {{19, 82}, {20, 110}, {34, 82}, {35, 100}, {44, 82}, {45, 110},
               {54, 92}, {55, 150}, {79, 102}, {80, 130}, {85, 120}};
  for (const auto& c : cases) {
    // Each length is tried at its last holding count and one above: length 19 holds at 82 and is
    // lost at 83. The limit is not steady between the jumps; it goes from 110 at length 20 to 82
    // at 34, then back up to 100 at 35.
    for (int counter : {c.lastHoldingCounter, c.lastHoldingCounter + 1}) {
      PutFloatInWater(kStateHooked);
      game_->m_fish.length = c.length;
      game_->m_fish.moveTimer = 5;
      game_->m_fish.counter = counter - 1;  // the slack tick adds one
      game_->m_tension = 10.0f;
      Tick();
      EXPECT_EQ(game_->m_state, counter > c.lastHoldingCounter ? kStateLost : kStateHooked)
          << "length " << c.length << " counter " << counter;
    }
  }
}

TEST_F(FightTest, BreakAndLandingInOneTickLandsTheFish) {
  PutFloatInWater(kStateHooked, 300, 300);
  game_->m_fish.moveTimer = 5;
  game_->m_tension = 140.0f;
  game_->m_animStep = 3;
  // The tension is still 136.5 after the slack, so the line breaks and both sounds play, but the
  // landing has the last word on the state.
  Tick();
  EXPECT_EQ(game_->m_state, kStateLanding);
  EXPECT_EQ(game_->m_animStep, 0);
  EXPECT_EQ(GameSounds(), (std::vector<std::string>{"brk.shw", "fail.shw"}));
}

TEST_F(FightTest, FishAtTheAnglersFeetIsLanded) {
  const struct {
    int x, y;
    int32_t after;
  } cases[] = {{300, 305, kStateLanding}, {310, 298, kStateLanding}, {300, 290, kStateHooked}};
  // A hooked fish has to come closer than an empty float: row 290 still leaves it hooked, while a
  // waiting float at row 282 already ends its cast.
  for (const auto& c : cases) {
    PutFloatInWater(kStateHooked, c.x, c.y);
    game_->m_fish.moveTimer = 5;
    game_->m_tension = 10.0f;
    Tick();
    EXPECT_EQ(game_->m_state, c.after) << c.x << "," << c.y;
  }
  EXPECT_TRUE(GameSounds().empty());
}

TEST_F(FightTest, FloatReeledBackEndsTheCastQuietly) {
  const struct {
    int x, y;
    int32_t after;
  } cases[] = {{300, 282, kStateIdle},     // 28 from the reel point
               {300, 280, kStateWaiting},  // 30
               {150, 301, kStateIdle},     // below row 300
               {150, 300, kStateWaiting}};
  for (const auto& c : cases) {
    PutFloatInWater(kStateWaiting, c.x, c.y);
    game_->m_fish.counter = -1;
    Tick();
    EXPECT_EQ(game_->m_state, c.after) << c.x << "," << c.y;
  }
  EXPECT_TRUE(GameSounds().empty());
}

TEST_F(FightTest, ReelSoundsByTension) {
  const struct {
    float tension;  // after the tick's pull
    bool oddTick;
    const char* sound;
  } cases[] = {{45.0f, true, "t01.shw"},  {45.0f, false, nullptr},   {60.0f, true, "t02.shw"},
               {60.0f, false, nullptr},   {70.0f, false, "t03.shw"}, {80.0f, false, "t04.shw"},
               {95.0f, false, "t05.shw"}, {105.0f, true, "t06.shw"}, {40.0f, true, nullptr}};
  for (const auto& c : cases) {
    PutFloatInWater(kStateHooked, 200, 200);
    game_->m_fish.dir = 5;
    game_->m_fish.moveTimer = 5;
    PenDown(100, 100);
    PenMove(100, 120);  // straight down, strength 5: the middle column takes 0.5 off
    // The half point added here is what the pull takes off, so the tension ends exactly on the
    // value in the table.
    game_->m_tension = c.tension + 0.5f;
    game_->m_tick = c.oddTick ? 7 : 8;
    platform::headless::ClearTrace();
    Tick();
    const std::vector<std::string> expected = c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{};
    EXPECT_EQ(GameSounds(), expected) << c.tension << (c.oddTick ? " odd" : " even");
    PenUp(100, 120);
  }
}
