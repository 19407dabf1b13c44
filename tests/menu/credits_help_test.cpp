/*
 * Drives the credits and the help pages tick by tick and checks phases, sounds, pauses and pixels.
 * The credits pass through a fade and three pages, then either return to the menu or end the
 * program, depending on whether entry 3 or entry 5 opened them; a tap cuts the pages short. Tests
 * clear the trace at the point from which sounds and sleeps are to count.
 */
#include "menu_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Fade to black, then the three pages with the tick on which each one ends.
constexpr int kCreditsTicks = 21 + 137 + 136 + 136;
constexpr int kFirstPageTick = 21;
constexpr uint16_t kScrollColour = 0xF800;

class CreditsTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    WriteImage("cdscr.shk", 120, 40, kScrollColour);
    WriteImage("cdbk1.shk", 240, 320, 0x0841);
    LaunchToMainMenu();
  }
};

TEST_F(CreditsTest, LeftAloneTheyRunTheirCourseAndFadeBackToTheMenu) {
  ChooseEntry(3);
  platform::headless::ClearTrace();
  Tick(kFirstPageTick);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EQ(menu_->m_creditsPhase, kCreditsPage1);
  Tick(kCreditsTicks - kFirstPageTick);
  EXPECT_EQ(TraceFields("sound"), Strings{"cred.shw 0x9"});
  EXPECT_EQ(menu_->m_creditsPhase, kCreditsToMenu);
  EXPECT_EQ(menu_->m_screen, SCREEN_CREDITS);
  // 90 paced frames on each page.
  EXPECT_EQ(TraceFields("sleep"), Strings(270, "70"));

  platform::headless::ClearTrace();
  // The way back takes 26 ticks: after 25 the credits are still up, and the next one shows the
  // menu and resets the fields.
  Tick(25);
  EXPECT_EQ(menu_->m_screen, SCREEN_CREDITS);
  EXPECT_EQ(TraceFields("sound"), Strings{"- 0x9"});
  EXPECT_EQ(TraceFields("sleep"), Strings(10, "70"));
  Tick();
  EXPECT_EQ(menu_->m_screen, SCREEN_MENU);
  EXPECT_EQ(menu_->m_creditsPhase, kCreditsIdle);
  EXPECT_EQ(menu_->m_creditsEnd, 0);
  EXPECT_EQ(menu_->m_creditsBase, 0);
  EXPECT_EQ(menu_->m_creditsTick, 0);
  EXPECT_FALSE(HoldsPixels(menu_->m_creditsScroll));
}

TEST_F(CreditsTest, ScrollRisesTwoPixelsATickFromTwoHundredForty) {
  ChooseEntry(3);
  Tick(kFirstPageTick + 1);
  EXPECT_EQ(Shown(130, 240), kScrollColour);
  EXPECT_NE(Shown(130, 239), kScrollColour);
  // The top has risen 2 * 135 = 270 rows, from 240 to -30, so the 40-row picture ends at row 9.
  Tick(135);  // the last frame of page 1
  EXPECT_EQ(Shown(130, 9), kScrollColour);
  EXPECT_NE(Shown(130, 10), kScrollColour);
  EXPECT_NE(Shown(119, 5), kScrollColour);
}

TEST_F(CreditsTest, TapDuringPageTwoStopsTheMusicAndReturnsToTheMenu) {
  ChooseEntry(3);
  // Tick 208 is the 50th of page 2, as page 1 ends on tick 158.
  Tick(kFirstPageTick + 137 + 50);
  ASSERT_EQ(menu_->m_creditsPhase, kCreditsPage2);
  platform::headless::ClearTrace();
  Tap(100, 100);
  EXPECT_EQ(TraceFields("sound"), Strings{"- 0x9"});
  EXPECT_EQ(menu_->m_creditsPhase, kCreditsToMenu);
  EXPECT_EQ(menu_->m_creditsTick, 0);
  // A second tap changes nothing.
  Tap(100, 100);
  EXPECT_EQ(Sounds().size(), 1u);

  platform::headless::ClearTrace();
  Tick();
  EXPECT_EQ(TraceFields("sleep"), Strings(10, "70"));
  EXPECT_EQ(platform::headless::TraceEvents("present").size(), 11u);
  // This tap must not restart the way back: the count stays at 1, and 25 more ticks complete the
  // 26.
  Tap(100, 100);
  EXPECT_EQ(menu_->m_creditsTick, 1);
  Tick(25);
  EXPECT_EQ(menu_->m_screen, SCREEN_MENU);
}

TEST_F(CreditsTest, QuitEndsTheProgramAfterTheCredits) {
  ChooseEntry(5);
  Tick(kCreditsTicks);
  ASSERT_EQ(menu_->m_creditsPhase, kCreditsToExit);
  Tap(100, 100);
  EXPECT_EQ(menu_->m_creditsPhase, kCreditsToExit);
  // EXPECT_EXIT runs the tick in a child process, so the exit does not end the test program.
  EXPECT_EXIT(Tick(), ::testing::ExitedWithCode(0), "");
}

TEST_F(CreditsTest, TapDuringQuitCreditsEndsTheProgramAtTheNextTick) {
  ChooseEntry(5);
  Tick(30);
  Tap(100, 100);
  EXPECT_EQ(menu_->m_creditsPhase, kCreditsToExit);
  EXPECT_EXIT(Tick(), ::testing::ExitedWithCode(0), "");
}

TEST_F(CreditsTest, HelpShowsTwoPagesWithoutSound) {
  ChooseEntry(4);
  ASSERT_EQ(menu_->m_screen, SCREEN_HELP);
  EXPECT_EQ(menu_->m_helpPage, 0);
  // Drops whatever entering help has traced, so the sound check at the end covers the pages and
  // the return.
  platform::headless::ClearTrace();
  Tick();
  Tap(100, 100);
  EXPECT_EQ(menu_->m_helpPage, 1);
  Tick();
  Tap(100, 100);
  EXPECT_EQ(menu_->m_screen, SCREEN_MENU);
  EXPECT_EQ(menu_->m_helpPage, -1);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FALSE(HoldsPixels(menu_->m_helpMain));
  EXPECT_FALSE(HoldsPixels(menu_->m_helpSub));
}

}  // namespace
