/*
 * Covers the menu window from Launch() to ShutDown(): the white first picture, the device volume,
 * the timer that starts the intro, taps, sounds and the release of the drawing objects. Checks
 * read the headless trace, which is cleared after Launch() where only later events matter.
 */
#include "menu_fixture.h"

namespace {

class WindowTest : public FrontEndTest {};

TEST_F(WindowTest, InitShowsWhiteSetsTheVolumeAndStartsTheTimer) {
  Launch();
  EXPECT_EQ(TraceFields("create"), (std::vector<std::string>{"Tidewick", "Zazi"}));
  EXPECT_EQ(TraceFields("timer"), std::vector<std::string>{"Zazi 10 90"});
  // Level 5 gives 32767, or 0x7fff, placed in both 16-bit halves of the device volume; level 10 in
  // the next test gives ffff twice.
  EXPECT_EQ(TraceFields("volume"), std::vector<std::string>{"7fff7fff"});
  EXPECT_EQ(menu_->m_screen, SCREEN_INTRO);
  ASSERT_EQ(platform::headless::TraceEvents("present").size(), 1u);
  EXPECT_EQ(Shown(0, 0), 0xFFFF);
  EXPECT_EQ(Shown(239, 319), 0xFFFF);
}

TEST_F(WindowTest, VolumeComesFromTheSettingsFile) {
  WriteBytes("Config.cfg", {0x01, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01, 0x00});
  Launch();
  EXPECT_EQ(TraceFields("volume"), std::vector<std::string>{"ffffffff"});
}

TEST_F(WindowTest, TitleSequenceRunsAtTheFirstTickOfTimerTen) {
  Launch();
  platform::headless::ClearTrace();
  // Timer 10 drives the menu; another id must leave no trace and no change of screen.
  menu_->OnTimer(11);
  EXPECT_TRUE(platform::headless::TraceLines().empty());
  EXPECT_EQ(menu_->m_screen, SCREEN_INTRO);

  // Through the platform's own timer: the first tick comes 90 ms after start.
  platform::headless::Wait(89);
  EXPECT_EQ(menu_->m_screen, SCREEN_INTRO);
  platform::headless::Wait(1);
  EXPECT_EQ(menu_->m_screen, SCREEN_MENU);
}

TEST_F(WindowTest, TapsDoNothingWithoutAScreenThatTakesThem) {
  Launch();
  for (int32_t screen : {SCREEN_NONE, SCREEN_INTRO, SCREEN_BUSY}) {
    menu_->m_screen = screen;
    platform::headless::ClearTrace();
    // A rectangle includes its top left corner, so on the menu each of these taps would hit; (10,
    // 10) would miss there, yet still make a sound.
    for (const platform::Rect& entry : g_menuRect) Tap(entry.left, entry.top);
    Tap(10, 10);
    EXPECT_TRUE(platform::headless::TraceLines().empty()) << screen;
    EXPECT_EQ(menu_->m_screen, screen);
    EXPECT_EQ(menu_->m_menuSel, -1);
  }
}

TEST_F(WindowTest, EffectsPlayOnceAndLoopsRepeatOrStop) {
  Launch();
  platform::headless::ClearTrace();
  menu_->PlayEffectFile(L"mncgen.shw");
  menu_->PlayLoop(menu_->FilePath(L"cred.shw").c_str());
  menu_->PlayLoop(nullptr);
  EXPECT_EQ(TraceFields("sound"), (std::vector<std::string>{"mncgen.shw 0x1", "cred.shw 0x9", "- 0x9"}));
}

TEST_F(WindowTest, ShutDownStopsTheTimerAndReleasesTheBackBuffer) {
  Launch();
  platform::headless::ClearTrace();
  menu_->ShutDown();
  EXPECT_EQ(menu_->m_screen, SCREEN_NONE);
  EXPECT_EQ(menu_->m_pBack, nullptr);
  EXPECT_EQ(menu_->m_pBmpProc, nullptr);
  EXPECT_EQ(TraceFields("timer-kill"), std::vector<std::string>{"Zazi 10"});
  // Nothing is drawn or faded through the released objects afterwards.
  menu_->m_screen = SCREEN_MENU;
  // These calls pass if they return: m_pBack and m_pBmpProc are null by now and must not be drawn
  // through.
  Tick();
  menu_->AdjustBrightness(&menu_->m_title, 0, 0);
  menu_->m_screen = SCREEN_NONE;
}

}  // namespace
