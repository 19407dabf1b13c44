// The pen: pull codes, the tap areas and what a tap does in each state.
#include <cstdint>

#include "play_fixture.h"

using TouchTest = PlayTest;

TEST_F(TouchTest, PullCodes) {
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
  for (const auto& c : cases) {
    PenDown(c.downX, c.downY);
    PenMove(c.x, c.y);
    EXPECT_EQ(game_->GetPullCode(), c.code) << c.downX << "," << c.downY << " -> " << c.x << "," << c.y;
    PenUp(c.x, c.y);
    EXPECT_EQ(game_->GetPullCode(), 500);
  }
}

TEST_F(TouchTest, MenuTabEdges) {
  PenDown(169, 19);
  EXPECT_EQ(game_->m_state, kStateCharging);
  EXPECT_EQ(game_->m_penHeld, 1);
  PenUp(169, 19);
  game_->m_state = kStateIdle;
  PenDown(170, 20);
  EXPECT_EQ(game_->m_state, kStateCharging);
  PenUp(170, 20);
  game_->m_state = kStateIdle;
  game_->m_penHeld = 0;
  PenDown(170, 19);  // the tab: no charging, the pen is not taken as held
  EXPECT_EQ(game_->m_state, kStateIdle);
  EXPECT_EQ(game_->m_penHeld, 0);
}

TEST_F(TouchTest, ResultScreensOkAreasAtTheirEdges) {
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
    game_->m_state = c.state;
    game_->m_menuState = kMenuClosed;
    platform::headless::ClearTrace();
    PenDown(c.x, c.y);
    EXPECT_EQ(game_->m_state, c.newCast ? kStateIdle : c.state) << c.x << "," << c.y;
    EXPECT_EQ(game_->m_menuState, kMenuClosed);
    EXPECT_EQ(game_->m_penHeld, 0);
    ASSERT_FALSE(GameSounds().empty());
    EXPECT_EQ(GameSounds().front(), "mncgen.shw");
  }
}

TEST_F(TouchTest, SuspendedIgnoresDownAndUpButFollowsMoves) {
  game_->m_suspended = 1;
  PenDown(100, 100);
  EXPECT_EQ(game_->m_state, kStateIdle);
  EXPECT_TRUE(GameSounds().empty());
  PenMove(50, 60);
  EXPECT_EQ(game_->m_penPos.x, 50);
  EXPECT_EQ(game_->m_penPos.y, 60);
  game_->m_suspended = 0;
  PenDown(100, 100);
  game_->m_suspended = 1;
  PenUp(100, 100);
  EXPECT_EQ(game_->m_penHeld, 1);
}

TEST_F(TouchTest, NewCastResetsTheCastAndStopsTheSound) {
  game_->m_state = kStateLost;
  game_->m_tension = 77.0f;
  game_->m_viewX = 40;
  game_->m_floatDip = 1;
  game_->m_floatBob = 12;
  game_->m_ambientTicks = 99;
  game_->m_animStep = 3;
  game_->NewCast();
  EXPECT_EQ(game_->m_state, kStateIdle);
  EXPECT_EQ(game_->m_tension, 0.0f);
  EXPECT_EQ(game_->m_viewX, 120);
  EXPECT_EQ(game_->m_floatDip, 0);
  EXPECT_EQ(game_->m_floatBob, 6);
  EXPECT_EQ(game_->m_ambientTicks, 0);
  EXPECT_GE(game_->m_ambientNext, 0);
  EXPECT_LE(game_->m_ambientNext, 300);
  EXPECT_EQ(game_->m_animStep, 3);
  EXPECT_EQ(GameSounds(), std::vector<std::string>{"-"});
}

TEST_F(TouchTest, NewCastSeedsFromTheTickCount) {
  platform::headless::Wait(1234);
  game_->NewCast();
  const int drawn = game_->m_ambientNext;
  platform::SeedRandom(platform::GetTickCount());
  EXPECT_EQ(drawn, game_->RandomRange(0, 300));
}
