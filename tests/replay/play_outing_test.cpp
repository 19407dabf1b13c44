// Whole casts through the real program: the front end hands over to an
// outing, and a player's pen charges, casts, strikes and fights.
#include <set>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "menu/menu_wnd.h"
#include "platform/headless.h"
#include "program_fixture.h"
#include "screenshot.h"
#include "trace_fields.h"

namespace {

using tidewick::test::Sounds;

constexpr int kTickMs = 50;

class PlayOutingTest : public tidewick::test::ProgramFixture {
 protected:
  // Starts an outing directly, without tapping through the map. The wait lets the title sequence
  // play first, and the trace is cleared before NewGame so that the tests see only the outing's
  // events. If the assertion fails, the test body is not run.
  void SetUp() override {
    ProgramFixture::SetUp();
    platform::headless::Wait(500);
    // As the map does before it starts an outing.
    Frame()->GetMenu()->KillTimer(kMenuTimerId);
    Frame()->GetMenu()->MoveWindow(0, 0, 0, 0, false);
    platform::headless::ClearTrace();
    ASSERT_EQ(Frame()->Desk().NewGame(0, 18), 1);
  }

  CGameWnd& Game() { return *Frame()->GetGame(); }

  // The state is sampled once after each tick, so one that comes and goes between two samples is
  // not recorded.
  void Tick() {
    platform::headless::Wait(kTickMs);
    states_.insert(Game().Rules().State().m_state);
  }

  // Ticks until the state is reached; false when it does not come in time.
  bool TickUntil(int32_t state, int maxTicks) {
    for (int i = 0; i < maxTicks && Game().Rules().State().m_state != state; ++i) Tick();
    return Game().Rules().State().m_state == state;
  }

  static void Shot(const std::string& name) { tidewick::test::Shot("play-" + name); }

  // Holds the pen for the given ticks, 30 being 1.5 seconds, then lifts it without a further tick.
  // Callers tick once more before they expect the casting state.
  void ChargeAndCast(int ticks) {
    platform::headless::PenDown(120, 200);
    for (int i = 0; i < ticks; ++i) Tick();
    platform::headless::PenUp(120, 200);
  }

  // Raises the rod with an upward drag and strikes once it is up.
  bool Strike() {
    platform::headless::PenDown(120, 200);
    platform::headless::PenMove(120, 160);
    // The pen is left down whatever the result, because PlayToTheBank only moves it and relies on
    // this press at (120, 200).
    const bool hooked = TickUntil(kStateHooked, 12);
    return hooked;
  }

  // Reels towards the angler's feet, easing off whenever the line gets tight.
  void PlayToTheBank(int maxTicks) {
    bool pulling = true;
    for (int i = 0; i < maxTicks && Game().Rules().State().m_state == kStateHooked; ++i) {
      if (Game().Rules().State().m_tension > 100.0f) pulling = false;
      if (Game().Rules().State().m_tension < 60.0f) pulling = true;
      // A fish at x 280 gives side 1 and moves the pen to x 180, one at 320 moves it to x 60.
      // Between 295 and 305 the pen stays in the middle, which avoids swinging from side to side
      // near the bank.
      const int side = Game().Rules().State().m_fish.x < 295 ? 1 : Game().Rules().State().m_fish.x > 305 ? -1 : 0;
      platform::headless::PenMove(120 + side * 60, 200 + (pulling ? 110 : 0));
      // Going back to the press point leaves no drag at all, sideways or down, until the tension
      // falls below 60.
      if (!pulling) platform::headless::PenMove(120, 200);
      Tick();
      if (i == 20) Shot("reeling");
    }
  }

  static int CountEvents(const char* event) { return static_cast<int>(platform::headless::TraceEvents(event).size()); }

  static bool Played(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
      if (n == name) return true;
    return false;
  }

  std::set<int32_t> states_;
};

TEST_F(PlayOutingTest, BeginsWithTheLoadingScreenAndTheClockAtTheHour) {
  EXPECT_EQ(Game().Rules().State().m_clock, 18u * 24000u);
  EXPECT_EQ(Game().Rules().State().m_state, kStateIdle);
  const auto timers = platform::headless::TraceEvents("timer");
  // Checked first because back() on an empty list is undefined.
  ASSERT_FALSE(timers.empty());
  EXPECT_NE(timers.back().find("#0 99 50"), std::string::npos) << timers.back();
  bool readScene = false;
  for (const std::string& line : platform::headless::TraceEvents("read"))
    readScene = readScene || line.find("bg07.shj") != std::string::npos;
  EXPECT_TRUE(readScene);
  EXPECT_EQ(CountEvents("present"), 1);  // the loading screen, until the first tick
  Tick();
  Shot("idle");
  EXPECT_EQ(CountEvents("present"), 2);
}

TEST_F(PlayOutingTest, AWholeCastFromTapToCatch) {
  Tick();
  ChargeAndCast(30);
  Tick();
  ASSERT_EQ(Game().Rules().State().m_state, kStateCasting);
  EXPECT_EQ(Game().Rules().State().m_fish.y, 150);
  for (int i = 0; i < 12; ++i) Tick();
  Shot("cast");
  ASSERT_TRUE(TickUntil(kStateWaiting, 12));

  // Wait for the bite with the pen up; the float nibbles meanwhile.
  bool shotNibble = false;
  // The limit is 50 seconds of play; if no bite has come by then, the state check after the loop
  // fails.
  for (int i = 0; i < 1000 && Game().Rules().State().m_state == kStateWaiting; ++i) {
    Tick();
    // Taken once, at the first tick that shows the float dipped with the counter below 25.
    if (!shotNibble && Game().Rules().State().m_floatDip && Game().Rules().State().m_fish.counter < 25) {
      Shot("nibble");
      shotNibble = true;
    }
  }
  ASSERT_EQ(Game().Rules().State().m_state, kStateBiting);
  ASSERT_TRUE(Strike());

  PlayToTheBank(3000);
  ASSERT_EQ(Game().Rules().State().m_state, kStateLanding) << "tension " << Game().Rules().State().m_tension;
  platform::headless::PenUp(120, 200);

  // The tick that completes the landing presents nothing.
  while (Game().Rules().State().m_state == kStateLanding) {
    // Counted before each tick, since it is not known in advance which one completes the landing.
    const int presents = CountEvents("present");
    Tick();
    if (Game().Rules().State().m_state == kStateCaught) {
      EXPECT_EQ(CountEvents("present"), presents);
    }
  }
  ASSERT_EQ(Game().Rules().State().m_state, kStateCaught);
  ASSERT_FALSE(Game().Rules().State().m_keepNet.empty());
  EXPECT_EQ(Game().Rules().State().m_keepNet.front().length, Game().Rules().State().m_fish.length);
  // The total must equal this single catch's points, so the outing has to begin with none.
  EXPECT_EQ(Game().Rules().State().m_points, CatchPoints(Game().Rules().State().m_fish.species, Game().Rules().State().m_fish.length));
  Tick();
  Tick();
  Shot("caught");

  const std::vector<std::string> sounds = Sounds();
  for (const char* name : {"mncgen.shw", "put.shw", "pong.shw", "getrod.shw", "getrod2.shw", "success.shw"})
    EXPECT_TRUE(Played(sounds, name)) << name;
  // The line must hold through the whole fight; the test of a breaking line expects this same
  // sound.
  EXPECT_FALSE(Played(sounds, "brk.shw"));
  for (int32_t state : {kStateCharging, kStateCasting, kStateWaiting, kStateBiting, kStateHooked, kStateLanding,
                        kStateCaught})
    EXPECT_TRUE(states_.count(state)) << "never in state " << state;

  // OK, and the next cast.
  platform::headless::Tap(206, 300);
  EXPECT_EQ(Game().Rules().State().m_state, kStateCaught);
  // One pixel further right than the tap before, which changed nothing: at this height the OK
  // button begins at x 207.
  platform::headless::Tap(207, 300);
  EXPECT_EQ(Game().Rules().State().m_state, kStateIdle);
  Tick();
  ChargeAndCast(3);
  Tick();
  EXPECT_EQ(Game().Rules().State().m_state, kStateCasting);
}

TEST_F(PlayOutingTest, ALineThatBreaksEndsOnTheLostScreen) {
  Tick();
  ChargeAndCast(30);
  ASSERT_TRUE(TickUntil(kStateWaiting, 30));
  ASSERT_TRUE(TickUntil(kStateBiting, 1000));
  ASSERT_TRUE(Strike());

  // A hard pull down and to the left keeps the fish away from the bank and the line tightens.
  platform::headless::PenMove(20, 319);
  bool shotBent = false;
  // The pen is not moved again and nothing eases the line, so the tension can build up until it
  // breaks, within 200 ticks or 10 seconds.
  for (int i = 0; i < 200 && Game().Rules().State().m_state == kStateHooked; ++i) {
    Tick();
    // At 90 the line is tight but the fish is still on, so the picture shows the fight and not the
    // lost screen.
    if (!shotBent && Game().Rules().State().m_tension > 90.0f) {
      Shot("fight");
      shotBent = true;
    }
  }
  ASSERT_EQ(Game().Rules().State().m_state, kStateLost);
  const std::vector<std::string> sounds = Sounds();
  ASSERT_GE(sounds.size(), 2u);
  EXPECT_TRUE(Played(sounds, "brk.shw"));
  // Played only tells that a sound occurred; this also fixes the order, with the failure sound
  // after the break.
  EXPECT_EQ(sounds.back(), "fail.shw");
  EXPECT_EQ(CountEvents("sleep"), 1);
  EXPECT_TRUE(Game().Rules().State().m_keepNet.empty());
  platform::headless::PenUp(20, 319);
  Tick();
  Tick();
  Shot("lost");

  platform::headless::Tap(202, 288);
  EXPECT_EQ(Game().Rules().State().m_state, kStateLost);
  // The button's top edge is at y 289, as the tap one pixel higher had no effect. Its x of 202
  // would miss the OK button of the caught screen, so the two screens have separate rectangles.
  platform::headless::Tap(202, 289);
  EXPECT_EQ(Game().Rules().State().m_state, kStateIdle);
}

}  // namespace
