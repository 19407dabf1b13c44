// The pen: pull codes, the tap areas and what a tap does in each state.
#include <gtest/gtest.h>

#include <cstdint>

#include "outing_fixture.h"
#include "play_fixture.h"

using namespace outing_test;

TEST(TouchTest, PullCodes) {
  const struct {
    int downX, downY, x, y;
    int code;
  } cases[] = {
      {100, 100, 100, 100, 500},  // held at the touch-down point
      {100, 100, 103, 100, 500},  // 3 pixels within one cell
      {100, 100, 104, 100, 501},  // 4 pixels within one cell
      {119, 105, 120, 105, 600},  // column 19 to 20: next cell right, strength 0
      {100, 100, 100, 40, 815},   // upwards
      {100, 100, 40, 40, 721},    // up and left
      {100, 100, 160, 40, 921},   // up and right
      {100, 100, 40, 100, 415},   // left
      {100, 100, 40, 160, 121},   // down and left
      {100, 100, 100, 160, 215},  // down
      {100, 100, 160, 160, 321},  // down and right
      {0, 0, 239, 319, 399},      // the longest drag stays below 100
      // A captured pen far outside the screen: the strongest pull, in its direction.
      {100, 100, INT32_MAX, 100, 699},
      {100, 100, INT32_MIN, INT32_MIN, 799},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 399},
      {INT32_MAX, 200, INT32_MIN, 200, 499},
  };
  Outing outing(Ready());
  for (const auto& c : cases) {
    Drag(outing, {c.downX, c.downY}, {c.x, c.y});
    EXPECT_EQ(outing.GetPullCode(), c.code) << c.downX << "," << c.downY << " -> " << c.x << "," << c.y;
    outing.PenUp();
    EXPECT_EQ(outing.GetPullCode(), kPullNone);
  }
}

TEST(TouchTest, MenuTabEdges) {
  const struct {
    int x, y;
    TapResult result;
  } cases[] = {{169, 19, TapResult::kHolding}, {170, 20, TapResult::kHolding}, {170, 19, TapResult::kOpenMenu},
               {239, 0, TapResult::kOpenMenu}};
  for (const auto& c : cases) {
    Outing outing(Ready());
    EXPECT_EQ(outing.PenDown({c.x, c.y}), c.result) << c.x << "," << c.y;
    // The tab neither charges a cast nor takes the pen as held.
    const bool holding = c.result == TapResult::kHolding;
    EXPECT_EQ(outing.State().m_state, holding ? kStateCharging : kStateIdle);
    EXPECT_EQ(outing.State().m_penHeld, holding ? 1 : 0);
  }
}

using TouchWindowTest = PlayTest;

TEST_F(TouchWindowTest, TheMenuTabOpensTheMenu) {
  PenDown(170, 19);
  EXPECT_EQ(game_->MenuState(), kMenuMain);
  EXPECT_EQ(Rules().m_state, kStateIdle);
  EXPECT_EQ(GameSounds(), std::vector<std::string>{"mncgen.shw"});
}

TEST_F(TouchWindowTest, ResultScreensOkAreasAtTheirEdges) {
  const struct {
    int32_t state;
    int x, y;
    bool newCast;
  } cases[] = {
      {kStateCaught, 206, 300, false}, {kStateCaught, 207, 300, true},  {kStateCaught, 239, 288, true},
      {kStateCaught, 239, 287, false}, {kStateCaught, 207, 320, true},  {kStateCaught, 240, 300, false},
      {kStateLost, 202, 289, true},    {kStateLost, 202, 288, false},   {kStateLost, 201, 300, false},
      {kStateLost, 239, 320, true},    {kStateCaught, 180, 5, false},  // the menu tab does nothing here
  };
  for (const auto& c : cases) {
    OutingState start = Ready();
    start.m_state = c.state;
    PlayFrom(start);
    platform::headless::ClearTrace();
    PenDown(c.x, c.y);
    EXPECT_EQ(Rules().m_state, c.newCast ? kStateIdle : c.state) << c.x << "," << c.y;
    EXPECT_EQ(game_->MenuState(), kMenuClosed);
    EXPECT_EQ(Rules().m_penHeld, 0);
    ASSERT_FALSE(GameSounds().empty());
    EXPECT_EQ(GameSounds().front(), "mncgen.shw");
    // A new cast stops what was playing.
    EXPECT_EQ(GameSounds().size(), c.newCast ? 2u : 1u);
  }
}

TEST_F(TouchWindowTest, SuspendedIgnoresDownAndUpButFollowsMoves) {
  game_->Suspend();
  PenDown(100, 100);
  EXPECT_EQ(Rules().m_state, kStateIdle);
  EXPECT_TRUE(GameSounds().empty());
  PenMove(50, 60);
  EXPECT_EQ(Rules().m_penPos.x, 50);
  EXPECT_EQ(Rules().m_penPos.y, 60);
  game_->Resume();
  PenDown(100, 100);
  game_->Suspend();
  PenUp(100, 100);
  EXPECT_EQ(Rules().m_penHeld, 1);
}

TEST_F(TouchWindowTest, NewCastResetsTheCastAndStopsTheSound) {
  OutingState start = Ready();
  start.m_state = kStateLost;
  start.m_tension = 77.0f;
  start.m_viewX = 40;
  start.m_floatDip = 1;
  start.m_floatBob = 12;
  start.m_ambientTicks = 99;
  start.m_animStep = 3;
  PlayFrom(start);
  game_->NewCast();
  EXPECT_EQ(Rules().m_state, kStateIdle);
  EXPECT_EQ(Rules().m_tension, 0.0f);
  EXPECT_EQ(Rules().m_viewX, 120);
  EXPECT_EQ(Rules().m_floatDip, 0);
  EXPECT_EQ(Rules().m_floatBob, 6);
  EXPECT_EQ(Rules().m_ambientTicks, 0);
  EXPECT_GE(Rules().m_ambientNext, 0);
  EXPECT_LE(Rules().m_ambientNext, 300);
  EXPECT_EQ(Rules().m_animStep, 3);
  EXPECT_EQ(GameSounds(), std::vector<std::string>{"-"});
}

// Two casts begun at the same tick count wait the same time for their first ambient sound.
TEST_F(TouchWindowTest, NewCastSeedsFromTheTickCount) {
  platform::headless::Wait(1234);
  game_->NewCast();
  const int drawn = Rules().m_ambientNext;
  Outing again;
  again.NewCast(platform::GetTickCount());
  EXPECT_EQ(again.State().m_ambientNext, drawn);
}
