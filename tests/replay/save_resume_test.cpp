// An outing saved from the in-game menu, left for the main menu, and resumed
// through the front end's resume entry and map: the same catches and points.
#include <string>
#include <utility>
#include <vector>

#include "app/main_frame.h"
#include "keep_net.h"
#include "menu/menu_wnd.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "program_fixture.h"
#include "screenshot.h"
#include "trace_fields.h"

namespace {

constexpr int kTickMs = 50;
constexpr int kMenuTickMs = 90;

using tidewick::test::Catches;
using tidewick::test::TraceFields;
using Strings = std::vector<std::string>;

class SaveResumeTest : public tidewick::test::ProgramFixture {
 protected:
  CGameWnd& Game() { return *Frame()->GetGame(); }
  CMenuWnd& Menu() { return *Frame()->GetMenu(); }

  // Lets the front end run until it shows the screen; false when it does not come in time.
  bool WaitForScreen(int32_t screen, int maxTicks) {
    for (int i = 0; i < maxTicks && Menu().Screen() != screen; ++i) platform::headless::Wait(kMenuTickMs);
    return Menu().Screen() == screen;
  }

  // A tired fish on the line at the angler's feet: the play loop lands it and shows it caught.
  void LandFish(int species, int length) {
    OutingState state = Game().Rules().State();
    state.m_fish = FishRecord{.species = species, .length = length, .power = 10, .dir = 5, .x = 300, .y = 305};
    state.m_tension = 50.0f;
    state.m_state = kStateHooked;
    Game().Rules() = Outing(std::move(state));
    for (int i = 0; i < 20 && Game().Rules().State().m_state != kStateCaught; ++i) platform::headless::Wait(kTickMs);
    ASSERT_EQ(Game().Rules().State().m_state, kStateCaught);
    platform::headless::Tap(220, 300);  // OK
    ASSERT_EQ(Game().Rules().State().m_state, kStateIdle);
    platform::headless::Wait(kTickMs);
  }

  Catches KeepNet() { return tidewick::test::KeepNetCatches(Game().Rules().State().m_keepNet); }

  // The keep-net screen as presented, opened from the play screen through the menu.
  uint32_t OpenKeepNet() {
    platform::headless::Tap(200, 5);
    platform::headless::Tap(180, 135);
    EXPECT_EQ(Game().MenuState(), kMenuKeepNet);
    return platform::headless::DisplayCrc();
  }

  static void Shot(const std::string& name) { tidewick::test::Shot("menu-ingame-" + name); }
};

TEST_F(SaveResumeTest, ASavedOutingResumesWithTheSameCatchesAndPoints) {
  ASSERT_TRUE(WaitForScreen(SCREEN_MENU, 400));
  // As the map does before it starts an outing.
  Menu().KillTimer(kMenuTimerId);
  Menu().MoveWindow(0, 0, 0, 0, false);
  ASSERT_EQ(Frame()->Desk().NewGame(0, 18), 1);
  platform::headless::Wait(kTickMs);

  LandFish(1, 31);
  LandFish(2, 48);
  const Catches caught = KeepNet();
  ASSERT_EQ(caught, (Catches{{1, 31}, {2, 48}}));
  const uint32_t points = Game().Rules().State().m_points;
  ASSERT_GT(points, 7u);

  const uint32_t keepNetScreen = OpenKeepNet();
  Shot("keepnet");
  platform::headless::Tap(110, 300);  // its Close
  ASSERT_EQ(Game().MenuState(), kMenuMain);
  Shot("panel");

  // Choices made before saving are not part of the save.
  platform::headless::Tap(180, 45);
  Shot("bait");
  platform::headless::Tap(200, 100);
  ASSERT_EQ(Game().Rules().State().m_bait, 1);
  platform::headless::Tap(180, 90);
  Shot("float");
  platform::headless::Tap(208, 130);
  ASSERT_EQ(Game().Rules().State().m_float, 1);

  platform::headless::Tap(180, 225);  // Save
  ASSERT_TRUE(platform::FileExists(Dir().File(L"savedata.dat")));
  platform::headless::Tap(220, 270);  // Quit
  EXPECT_FALSE(Game().IsWindow());
  EXPECT_TRUE(Game().Rules().State().m_keepNet.empty());
  ASSERT_TRUE(WaitForScreen(SCREEN_MENU, 100));

  // Resume: pick the entry, confirm it, and start from the map's default spot and time.
  platform::headless::Tap(180, 110);
  platform::headless::Tap(180, 110);
  ASSERT_TRUE(WaitForScreen(SCREEN_MAP_LOAD, 100));
  platform::headless::Tap(145, 300);
  for (int i = 0; i < 20 && !Game().IsWindow(); ++i) platform::headless::Wait(kMenuTickMs);
  ASSERT_TRUE(Game().IsWindow());

  EXPECT_EQ(KeepNet(), caught);
  EXPECT_EQ(Game().Rules().State().m_points, points);
  EXPECT_EQ(Game().Rules().State().m_bait, 0);
  EXPECT_EQ(Game().Rules().State().m_float, 0);
  EXPECT_EQ(Game().Rules().State().m_clock, 18 * kClockUnitsPerHour);
  platform::headless::Wait(kTickMs);
  EXPECT_EQ(OpenKeepNet(), keepNetScreen);

  platform::headless::Tap(110, 300);
  platform::headless::Tap(220, 270);
  EXPECT_TRUE(WaitForScreen(SCREEN_MENU, 100));
}

// The platform hears of progress that leaving would lose: set by a catch,
// cleared by a save and by leaving; paying for bait alone is none. The screen
// stays on for the outing only.
TEST_F(SaveResumeTest, ThePlatformHearsWhenLeavingWouldLoseCatches) {
  ASSERT_TRUE(WaitForScreen(SCREEN_MENU, 400));
  Menu().KillTimer(kMenuTimerId);
  Menu().MoveWindow(0, 0, 0, 0, false);
  platform::headless::ClearTrace();
  ASSERT_EQ(Frame()->Desk().NewGame(0, 18), 1);
  platform::headless::Wait(kTickMs);
  EXPECT_EQ(TraceFields("screen-on"), Strings{"1"});

  LandFish(1, 31);
  EXPECT_EQ(TraceFields("unsaved"), Strings{"1"});
  LandFish(2, 48);  // already unsaved: no change to tell
  platform::headless::Tap(200, 5);    // the menu
  platform::headless::Tap(180, 225);  // Save
  EXPECT_EQ(TraceFields("unsaved"), (Strings{"1", "0"}));

  platform::headless::Tap(180, 45);   // bait
  platform::headless::Tap(200, 100);  // a bait that costs points
  ASSERT_EQ(Game().Rules().State().m_bait, 1);
  EXPECT_EQ(TraceFields("unsaved"), (Strings{"1", "0"}));

  platform::headless::Tap(220, 270);  // Quit, with nothing unsaved
  EXPECT_EQ(TraceFields("unsaved"), (Strings{"1", "0"}));
  EXPECT_EQ(TraceFields("screen-on"), (Strings{"1", "0"}));
  ASSERT_TRUE(WaitForScreen(SCREEN_MENU, 100));

  // A catch left unsaved is cleared when the outing ends.
  Menu().KillTimer(kMenuTimerId);
  Menu().MoveWindow(0, 0, 0, 0, false);
  platform::headless::ClearTrace();
  ASSERT_EQ(Frame()->Desk().NewGame(0, 18), 1);
  platform::headless::Wait(kTickMs);
  LandFish(0, 20);
  platform::headless::Tap(200, 5);
  platform::headless::Tap(220, 270);
  EXPECT_EQ(TraceFields("unsaved"), (Strings{"1", "0"}));
  EXPECT_EQ(TraceFields("screen-on"), (Strings{"1", "0"}));
}

}  // namespace
