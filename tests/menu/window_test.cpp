/*
 * These tests launch the menu on the headless platform and judge it by the trace it leaves, the
 * screen it reports and the pixels it shows. Time moves only when a test waits or ticks, so timer
 * steps can be checked to the millisecond. Two tests drive a MenuStage directly, without launching
 * the menu.
 */
#include "menu_fixture.h"
#include "platform/system.h"

namespace {

class WindowTest : public FrontEndTest {};

TEST_F(WindowTest, InitShowsWhiteSetsTheVolumeAndStartsTheTimer) {
  Launch();
  EXPECT_EQ(TraceFields("create"), (std::vector<std::string>{"Tidewick", "Zazi"}));
  EXPECT_EQ(TraceFields("timer"), std::vector<std::string>{"Zazi 10 90"});
  EXPECT_EQ(TraceFields("volume"), std::vector<std::string>{"7fff7fff"});
  EXPECT_EQ(menu_->Screen(), SCREEN_INTRO);
  ASSERT_EQ(platform::headless::TraceEvents("present").size(), 1u);
  EXPECT_EQ(Shown(0, 0), 0xFFFF);
  // The last pixel of the 240 by 320 display; with the first one it spans the white frame corner
  // to corner.
  EXPECT_EQ(Shown(239, 319), 0xFFFF);
}

TEST_F(WindowTest, VolumeComesFromTheSettingsFile) {
  WriteBytes("Config.cfg", {0x01, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x00});
  Launch();
  EXPECT_EQ(TraceFields("volume"), std::vector<std::string>{"ffffffff"});
}

TEST_F(WindowTest, TitleSequenceRunsAtTheFirstTickOfTimerTen) {
  Launch();
  // Launching leaves its own trace lines, so they are dropped first; whatever remains must come
  // from the foreign timer id.
  platform::headless::ClearTrace();
  menu_->OnTimer(11);
  EXPECT_TRUE(platform::headless::TraceLines().empty());
  EXPECT_EQ(menu_->Screen(), SCREEN_INTRO);

  // Through the platform's own timer: the first tick comes 90 ms after start.
  platform::headless::Wait(89);
  EXPECT_EQ(menu_->Screen(), SCREEN_INTRO);
  platform::headless::Wait(1);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
}

TEST_F(WindowTest, TapsDoNothingWithoutAScreenThatTakesThem) {
  Launch();
  // During the title sequence (before the first tick), then after the end.
  for (bool shutDown : {false, true}) {
    if (shutDown) menu_->ShutDown();
    // Read after the shutdown, so that each pass compares with the screen its own state had before
    // the taps.
    const int32_t screen = menu_->Screen();
    platform::headless::ClearTrace();
    for (const platform::Rect& entry : g_menuRect) Tap(entry.left, entry.top);
    Tap(10, 10);
    EXPECT_TRUE(platform::headless::TraceLines().empty()) << screen;
    EXPECT_EQ(menu_->Screen(), screen);
    EXPECT_EQ(menu_->LitEntry(), -1);
  }
}

TEST_F(WindowTest, EffectsPlayOnceAndLoopsRepeatOrStop) {
  MenuStage stage(platform::ProgramDirectory());
  stage.PlayEffect(L"mncgen.shw");
  stage.PlayLoop(L"cred.shw");
  stage.PlayLoop(nullptr);
  // The null loop is traced as "-" and keeps the loop's flags, 0x9.
  EXPECT_EQ(TraceFields("sound"), (std::vector<std::string>{"mncgen.shw 0x1", "cred.shw 0x9", "- 0x9"}));
}

TEST_F(WindowTest, ShutDownStopsTheTimerAndNothingShowsAfterwards) {
  Launch();
  // Launching presents one frame, which would otherwise count against the check below.
  platform::headless::ClearTrace();
  menu_->ShutDown();
  EXPECT_EQ(menu_->Screen(), SCREEN_NONE);
  EXPECT_EQ(TraceFields("timer-kill"), std::vector<std::string>{"Zazi 10"});
  Tick();
  EXPECT_TRUE(platform::headless::TraceEvents("present").empty());
}

TEST_F(WindowTest, AClosedStageDrawsAndFadesNothing) {
  MenuStage stage(platform::ProgramDirectory());
  ASSERT_TRUE(stage.Open(nullptr));
  ASSERT_NE(stage.Back(), nullptr);
  stage.Close();
  EXPECT_EQ(stage.Back(), nullptr);
  // The picture is never loaded and no result is checked below: the calls pass by returning
  // without a crash.
  _KQBMP picture;
  stage.LoadPlain(&picture, L"mmb01.shk", 0, 0);
  stage.AdjustBrightness(&picture, 0, 0);
  stage.Fade(&picture, 40, 0, 0);
  stage.Present();
}

}  // namespace
