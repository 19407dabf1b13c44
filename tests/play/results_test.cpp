// The landing, what it earns and the result screens.
#include "keep_net.h"
#include "play_fixture.h"

namespace {

// Pixels are two bytes each and lie row after row, with dwWidth as the row length. In a 240-wide
// buffer (70, 80) is element 80 * 240 + 70 = 19270. No bounds are checked, so x and y must lie
// inside the bitmap.
uint16_t Pixel(const _KQBMP& bmp, int x, int y) {
  return static_cast<const uint16_t*>(static_cast<const void*>(bmp.pBits))[y * static_cast<int>(bmp.dwWidth) + x];
}

}  // namespace

using ResultsTest = PlayTest;

TEST_F(ResultsTest, LandingTakesSixTicksAndItsLastEndsTheTickAtOnce) {
  game_->m_state = kStateLanding;
  game_->m_animStep = 0;
  game_->m_fish =
      FishRecord{.species = 1, .length = 31, .power = 17, .stamina = 100, .dir = 5, .x = 300, .y = 305, .active = 1};
  game_->m_points = 5;
  for (int tick = 1; tick <= 5; ++tick) {
    Tick();
    ASSERT_EQ(game_->m_state, kStateLanding);
    EXPECT_EQ(game_->m_animStep, tick);
    EXPECT_EQ(game_->m_tick, tick);
  }
  EXPECT_TRUE(GameSounds().empty());
  // Both values are taken after the fifth tick, so the comparisons below cover the sixth tick
  // alone.
  const uint32_t clock = game_->m_clock;
  const int32_t ambient = game_->m_ambientTicks;
  Tick();
  EXPECT_EQ(game_->m_state, kStateCaught);
  EXPECT_EQ(game_->m_animStep, 0);
  // A catch of species 1 and length 31 earns 7 points, added to the 5 set above.
  EXPECT_EQ(game_->m_points, 12u);
  ASSERT_NE(game_->m_keepNet, nullptr);
  EXPECT_EQ(game_->m_keepNet->species, 1);
  EXPECT_EQ(game_->m_keepNet->length, 31);
  EXPECT_EQ(GameSounds(), std::vector<std::string>{"success.shw"});
  // Nothing after the landing step ran: no counters, no clock.
  EXPECT_EQ(game_->m_tick, 5);
  EXPECT_EQ(game_->m_clock, clock);
  EXPECT_EQ(game_->m_ambientTicks, ambient);
  // PlayTest::TearDown does not call FreeKeepNet, so a test that fills the net empties it itself.
  game_->FreeKeepNet();
}

TEST_F(ResultsTest, ThreeLandingsFillTheKeepNetInOrder) {
  const tidewick::test::Catches catches = {{2, 60}, {0, 12}, {1, 44}};
  uint32_t points = 0;
  for (const auto& [species, length] : catches) {
    // The previous round ended in kStateCaught, so state and step are both set again; six ticks
    // then complete one landing.
    game_->m_state = kStateLanding;
    game_->m_animStep = 0;
    game_->m_fish = FishRecord{
        .species = species, .length = length, .power = 17, .stamina = 100, .dir = 5, .x = 300, .y = 305, .active = 1};
    for (int tick = 0; tick < 6; ++tick) Tick();
    // The expected sum comes from CatchPoints itself, so this test checks only the adding up. The
    // values are pinned in PointsBySpeciesAndLength.
    points += CGameWnd::CatchPoints(species, length);
  }
  EXPECT_EQ(game_->m_points, points);
  EXPECT_EQ(tidewick::test::KeepNetCatches(game_->m_keepNet), catches);
  game_->FreeKeepNet();
}

TEST_F(ResultsTest, ResultScreenAnimatesTheFishAndChangesNothingElse) {
  // Picture [species 2][frame f][size class c] is a block of colour 16 f + c + 1.
  for (int f = 0; f < 3; ++f)
    for (int c = 0; c < 5; ++c) {
      // The colours run from 1 to 37 without a repeat, so one pixel identifies both frame and size
      // class.
      _KQBMP& pic = game_->m_fishPic[2][f][c];
      CKQBitmapProc::CreateBlankBitmap(&pic, 8, 8, 16, 6);
      CKQBitmapProc::FillBitmap(&pic, 0, 0, 8, 8, static_cast<uint16_t>(16 * f + c + 1));
    }
  // The frames follow the cycle 0, 1, 2, 1 with three ticks to a frame. Tick 47 gives 47 / 3 = 15
  // and 15 % 4 = 3, which is frame 1.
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
    game_->m_state = c.state;
    game_->m_tick = c.tick;
    game_->m_fish = FishRecord{
        .species = 2, .length = c.length, .power = 17, .stamina = 100, .dir = 5, .x = 300, .y = 305, .active = 1};
    const uint32_t clock = game_->m_clock;
    platform::headless::ClearTrace();
    Tick();
    // The picture follows the tick count as it was before this tick raised it. At tick 6 with
    // length 31 the colour is 16 * 2 + 2 + 1 = 35.
    EXPECT_EQ(Pixel(game_->m_back, 70, 80), 16 * c.frame + c.sizeClass + 1) << "tick " << c.tick;
    EXPECT_EQ(game_->m_tick, c.tick + 1);
    EXPECT_EQ(game_->m_state, c.state);
    EXPECT_EQ(game_->m_clock, clock);
    EXPECT_TRUE(GameSounds().empty());
  }
}

TEST_F(ResultsTest, GateStopsEveryTickWhileSuspendedOrInTheMenu) {
  // The pen stays down throughout, so a tick that got past the gate would raise the tension. The
  // last tick proves it by reaching 4; without it the zeros would show nothing.
  PenDown(120, 200);
  game_->m_suspended = 1;
  Tick();
  EXPECT_EQ(game_->m_tension, 0.0f);
  // Suspension is lifted before the menu state is set, so that each condition is seen to block on
  // its own.
  game_->m_suspended = 0;
  game_->m_menuState = kMenuMain;
  Tick();
  EXPECT_EQ(game_->m_tension, 0.0f);
  EXPECT_EQ(game_->m_tick, 0);
  game_->m_menuState = kMenuClosed;
  game_->OnTimer(98);  // another timer changes nothing
  EXPECT_EQ(game_->m_tension, 0.0f);
  Tick();
  EXPECT_EQ(game_->m_tension, 4.0f);
}
