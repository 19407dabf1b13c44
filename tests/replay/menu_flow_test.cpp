// The front end through the real program and its asset pack: title, main
// menu, map, options, credits and the ways out, driven by the virtual clock
// and the pen as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_frame.h"
#include "settings/settings.h"
#include "menu/main_menu_layout.h"
#include "menu/menu_wnd.h"
#include "platform/headless.h"
#include "play/game_wnd.h"
#include "program_fixture.h"
#include "screenshot.h"
#include "trace_fields.h"

namespace {

using Strings = std::vector<std::string>;
using platform::headless::TraceEvents;
using tidewick::test::Sounds;

// The front end's timer interval, as the "Zazi 10 90" timer event below shows; an outing ticks
// every 50 ms instead.
constexpr int kTickMs = 90;

class MenuFlowTest : public tidewick::test::ProgramFixture {
 protected:
  CMenuWnd& Menu() { return *Frame()->GetMenu(); }
  CGameWnd& Game() { return *Frame()->GetGame(); }

  static void Ticks(int count) { platform::headless::Wait(kTickMs * count); }
  // Ticks until the front end leaves the screen; false when it stays too long.
  bool TicksWhile(int32_t screen, int maxTicks) {
    // The screen is checked before each tick, so no time passes if the front end has already moved
    // on.
    for (int i = 0; i < maxTicks && Menu().Screen() == screen; ++i) Ticks(1);
    return Menu().Screen() != screen;
  }
  // The same in small steps, so that an outing just started has not ticked yet.
  bool WaitWhile(int32_t screen, int maxMs) {
    // A whole front-end tick of 90 ms could run past the first 50 ms tick of the outing and spoil
    // exact counts of what was presented.
    for (int ms = 0; ms < maxMs && Menu().Screen() == screen; ms += 10) platform::headless::Wait(10);
    return Menu().Screen() != screen;
  }
  // One tick is enough because the whole title sequence plays inside it. The assertion ends only
  // this helper when it fails; the calling test runs on.
  void ToMainMenu() {
    Ticks(1);
    ASSERT_EQ(Menu().Screen(), SCREEN_MENU);
  }
  // The first tap lights the entry and the second, on the same spot, chooses it. The offsets keep
  // both taps inside the entry's rectangle.
  static void ChooseEntry(int entry) {
    const platform::Rect& rect = g_menuRect[entry];
    platform::headless::Tap(rect.left + 20, rect.top + 10);
    platform::headless::Tap(rect.left + 20, rect.top + 10);
  }

  static void Shot(const std::string& name) { tidewick::test::Shot("menu-" + name); }

  // Counts the trace lines that end with the given fields. Lines begin with a time, so only the
  // tail can be compared, and a file name matches whatever path stands before it. The size check
  // keeps the subtraction from wrapping on a line shorter than the fields.
  static size_t Count(const std::string& event, const std::string& fields) {
    const Strings lines = TraceEvents(event);
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.size() >= fields.size() && line.compare(line.size() - fields.size(), fields.size(), fields) == 0;
    }));
  }
  // Parsing stops at the first character that is no digit, so "90 sound itrbk.shw 0x1" gives 90.
  static uint32_t TimeOf(const std::string& line) { return static_cast<uint32_t>(std::stoul(line)); }

  void WriteSave(const std::vector<uint8_t>& bytes) {
    std::ofstream out(Dir().PathUtf8() + "savedata.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
};

TEST_F(MenuFlowTest, TitleSequenceRunsAtTheFirstTickAndEndsOnTheMenu) {
  EXPECT_TRUE(std::filesystem::exists(Dir().PathUtf8() + "Config.cfg"));
  EXPECT_TRUE(Sounds().empty());
  Ticks(1);
  const Strings sounds = TraceEvents("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0], "90 sound itrbk.shw 0x1");
  // 7 mosaic frames of 150 ms and 23 slide frames of 90 ms: the menu at 3.21 s.
  EXPECT_EQ(TimeOf(TraceEvents("present").back()), 90u + 7 * 150 + 23 * 90);
  EXPECT_EQ(Menu().Screen(), SCREEN_MENU);
  Shot("main");
  // The ticks that fell due meanwhile come as one; then one frame a tick.
  Ticks(1);
  platform::headless::ClearTrace();
  Ticks(1);
  EXPECT_EQ(TraceEvents("present").size(), 1u);
}

TEST_F(MenuFlowTest, NewOutingFromTheMapWithTheDefaults) {
  ToMainMenu();
  platform::headless::Tap(160, 85);
  Shot("lit");
  platform::headless::Tap(160, 85);
  ASSERT_EQ(Menu().Screen(), SCREEN_MAP_NEW);
  Ticks(12);
  Shot("map-new");
  platform::headless::ClearTrace();
  const uint32_t tapped = platform::headless::Now();
  platform::headless::Tap(145, 300);
  ASSERT_TRUE(WaitWhile(SCREEN_MAP_NEW, 1000));
  // Five ticks from the tap to the hand-over, with the button drawn pressed
  // and released, then the outing's loading screen.
  EXPECT_EQ(TraceEvents("present").size(), 3u);
  EXPECT_EQ(Menu().Screen(), SCREEN_NONE);
  ASSERT_EQ(Count("move", "Zazi 0 0 0 0"), 1u);
  const uint32_t handedOver = TimeOf(TraceEvents("move").front());
  // The tap falls somewhere between two front-end ticks, so the fifth tick after it comes more
  // than 360 ms and at most 450 ms later.
  EXPECT_GT(handedOver - tapped, 4u * kTickMs);
  EXPECT_LE(handedOver - tapped, 5u * kTickMs);
  EXPECT_EQ(Count("timer-kill", "Zazi 10"), 1u);
  ASSERT_TRUE(Game().IsWindow());
  EXPECT_EQ(Game().Rules().State().m_clock, 18u * kClockUnitsPerHour);
  EXPECT_EQ(Count("read", "bg00.shj"), 1u);
  EXPECT_EQ(Count("timer", "#0 99 50"), 1u);
}

TEST_F(MenuFlowTest, ResumeFromASaveStartsTheSavedOuting) {
  // 25 points; a crucian of 31 and a carp of 88.
  WriteSave({0x19, 0, 0, 0, 0x1F, 0, 0, 0, 1, 0, 0, 0, 0x58, 0, 0, 0, 2, 0, 0, 0});
  // The save is already in place here, before the front end has had its first tick.
  ToMainMenu();
  ChooseEntry(1);
  ASSERT_EQ(Menu().Screen(), SCREEN_MAP_LOAD);
  Ticks(3);
  Shot("map-resume");
  platform::headless::Tap(210, 250);  // midnight
  platform::headless::Tap(205, 189);  // spot 3
  platform::headless::Tap(145, 300);
  ASSERT_TRUE(WaitWhile(SCREEN_MAP_LOAD, 1000));
  ASSERT_TRUE(Game().IsWindow());
  EXPECT_EQ(Game().Rules().State().m_points, 25u);
  // Midnight counts as hour 24, not 0, so the clock goes on upwards from the evening hours.
  EXPECT_EQ(Game().Rules().State().m_clock, 24u * kClockUnitsPerHour);
  EXPECT_EQ(Count("read", "bg20.shj"), 1u);
  ASSERT_FALSE(Game().Rules().State().m_keepNet.empty());
  EXPECT_EQ(Game().Rules().State().m_keepNet.front().length, 31);
}

TEST_F(MenuFlowTest, OptionsFromTheMenuSlideInAndOutAndWriteTheFile) {
  ToMainMenu();
  ChooseEntry(2);
  Ticks(14);
  ASSERT_TRUE(Menu().OptionsPanelShown());
  // Controls are given as the panel's corner (45, 50) plus an offset within the panel, so this tap
  // lands at (220, 160).
  platform::headless::Tap(45 + 175, 50 + 110);  // volume up
  Shot("options");
  platform::headless::ClearTrace();
  platform::headless::Tap(45 + 100, 50 + 215);  // OK
  // No tick has passed since the tap, so OK itself must write the file, before the panel slides
  // out. The write goes to a separate name, yet the settings are read back below from Config.cfg.
  EXPECT_EQ(Count("write", "Config.cfg.new"), 1u);
  ASSERT_TRUE(TicksWhile(SCREEN_OPTIONS, 20));
  EXPECT_EQ(Menu().Screen(), SCREEN_MENU);
  std::ifstream config(Dir().PathUtf8() + "Config.cfg", std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(config), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 1, 0, 5, 0, 0, 0, 6, 0, 1, 0}));
  Shot("after-options");
}

TEST_F(MenuFlowTest, OptionsOverARunningOutingPauseItOnceAndHandBack) {
  ToMainMenu();
  ChooseEntry(0);
  platform::headless::Tap(145, 300);
  ASSERT_TRUE(TicksWhile(SCREEN_MAP_NEW, 10));
  platform::headless::Wait(500);
  CKQLib* display = Frame()->GetDisplay();
  // Kept as a pointer: the check after the options asks for the very same palette object to be
  // current again, not for an equal one.
  _KQPALETTE* gamePalette = display->GetCurPalette();
  ASSERT_NE(gamePalette, nullptr);
  platform::headless::ClearTrace();

  platform::headless::Tap(200, 10);   // the menu tab
  platform::headless::Wait(100);
  platform::headless::Tap(200, 180);  // its options item
  EXPECT_EQ(Menu().Screen(), SCREEN_OPTIONS);
  Ticks(14);
  Shot("options-over-game");
  platform::headless::Tap(45 + 100, 50 + 215);
  Ticks(13);
  EXPECT_EQ(Menu().Screen(), SCREEN_MENU);
  // One kill and one new start of the 50 ms timer show that the outing was paused and resumed
  // exactly once. The front end's own timer must also be stopped again on the way back.
  EXPECT_EQ(Count("timer-kill", "#0 99"), 1u);
  EXPECT_EQ(Count("timer", "#0 99 50"), 1u);
  EXPECT_EQ(Count("timer-kill", "Zazi 10"), 1u);
  EXPECT_EQ(display->GetCurPalette(), gamePalette);
  EXPECT_EQ(Game().Suspended(), 0);
  // The front end stays out of the way while the outing goes on.
  platform::headless::ClearTrace();
  // This covers about ten ticks of the outing, and none of them may set a timer.
  platform::headless::Wait(500);
  EXPECT_TRUE(TraceEvents("timer").empty());
}

TEST_F(MenuFlowTest, QuittingAnOutingBringsBackTheMenuWithNothingLit) {
  ToMainMenu();
  ChooseEntry(0);
  platform::headless::Tap(145, 300);
  ASSERT_TRUE(TicksWhile(SCREEN_MAP_NEW, 10));
  platform::headless::Wait(500);
  platform::headless::Tap(200, 10);
  platform::headless::Wait(100);
  platform::headless::ClearTrace();
  platform::headless::Tap(220, 265);  // the in-game menu's quit
  EXPECT_EQ(Menu().Screen(), SCREEN_MENU);
  // The entry that began the outing was lit by its first tap. Were it still lit, a single tap
  // would choose it again, and the second tap of ChooseEntry would land on the map.
  EXPECT_EQ(Menu().LitEntry(), -1);
  EXPECT_EQ(Count("move", "Zazi 0 0 240 320"), 1u);
  EXPECT_EQ(Count("timer", "Zazi 10 90"), 1u);
  Ticks(1);
  Shot("after-outing");
  // And the menu takes taps again.
  ChooseEntry(0);
  EXPECT_EQ(Menu().Screen(), SCREEN_MAP_NEW);
}

TEST_F(MenuFlowTest, CreditsLeftToRunReturnToTheMenu) {
  ToMainMenu();
  ChooseEntry(3);
  // Cleared after the entry is chosen, so cred.shw in the list below must come from a later tick.
  platform::headless::ClearTrace();
  Ticks(120);
  Shot("credits");
  ASSERT_TRUE(TicksWhile(SCREEN_CREDITS, 600));
  EXPECT_EQ(Menu().Screen(), SCREEN_MENU);
  EXPECT_EQ(Sounds(), (Strings{"cred.shw", "-"}));
  Shot("after-credits");
}

TEST_F(MenuFlowTest, CreditsSkippedReturnToTheMenu) {
  ToMainMenu();
  ChooseEntry(3);
  Ticks(200);
  platform::headless::ClearTrace();
  platform::headless::Tap(60, 60);
  // The "-" entry appears with the tap itself, while the screen may take up to 40 more ticks to
  // go.
  EXPECT_EQ(Sounds(), Strings{"-"});
  ASSERT_TRUE(TicksWhile(SCREEN_CREDITS, 40));
  EXPECT_EQ(Menu().Screen(), SCREEN_MENU);
  ChooseEntry(4);
  Ticks(1);
  Shot("help-1");
  platform::headless::Tap(60, 60);
  Ticks(1);
  Shot("help-2");
  platform::headless::Tap(60, 60);
  EXPECT_EQ(Menu().Screen(), SCREEN_MENU);
}

TEST_F(MenuFlowTest, QuitRunsTheCreditsThenEndsTheProgram) {
  ToMainMenu();
  ChooseEntry(5);
  // The exit check runs its statement in a child process. This process has not ticked through the
  // credits, so the tap below still finds them at their beginning.
  EXPECT_EXIT(TicksWhile(SCREEN_CREDITS, 600), ::testing::ExitedWithCode(0), "");
  platform::headless::Tap(60, 60);
  EXPECT_EXIT(Ticks(1), ::testing::ExitedWithCode(0), "");
}

TEST_F(MenuFlowTest, CornerOfTheNewOutingMapEndsTheProgram) {
  ToMainMenu();
  ChooseEntry(0);
  Ticks(2);
  // There is no tick after the tap: the program has to end while handling it.
  EXPECT_EXIT(platform::headless::Tap(15, 15), ::testing::ExitedWithCode(0), "");
}

}  // namespace
