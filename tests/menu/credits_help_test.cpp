#include <algorithm>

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
    WriteImage("mmb01.shk", 240, 320, 0x1111);
    WriteImage("mmb01p.shk", 240, 320, 0x2202);
    LaunchToMainMenu();
  }
};

TEST_F(CreditsTest, LeftAloneTheyRunTheirCourseAndFadeBackToTheMenu) {
  ChooseEntry(3);
  platform::headless::ClearTrace();
  Tick(kFirstPageTick);
  EXPECT_TRUE(Sounds().empty());
  Tick();
  EXPECT_EQ(TraceFields("sound"), Strings{"cred.shw 0x9"});
  Tick(kCreditsTicks - kFirstPageTick - 1);
  EXPECT_EQ(TraceFields("sound"), Strings{"cred.shw 0x9"});
  EXPECT_EQ(menu_->Screen(), SCREEN_CREDITS);
  // 90 paced frames on each page.
  EXPECT_EQ(TraceFields("sleep"), Strings(270, "70"));

  platform::headless::ClearTrace();
  Tick(25);
  EXPECT_EQ(menu_->Screen(), SCREEN_CREDITS);
  EXPECT_EQ(TraceFields("sound"), Strings{"- 0x9"});
  EXPECT_EQ(TraceFields("sleep"), Strings(10, "70"));
  // The menu's pictures were let go as the credits began: they are read again.
  EXPECT_EQ(TraceFields("read"), (Strings{"mmb01.shk", "mmb01p.shk"}));
  Tick();
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);

  // A second run starts afresh: its pictures read again, its pages timed from the start.
  ChooseEntry(3);
  platform::headless::ClearTrace();
  Tick(kFirstPageTick);
  const Strings reads = TraceFields("read");
  EXPECT_NE(std::find(reads.begin(), reads.end(), "cdscr.shk"), reads.end());
  Tick(kCreditsTicks - kFirstPageTick);
  EXPECT_EQ(TraceFields("sleep"), Strings(270, "70"));
  EXPECT_EQ(menu_->Screen(), SCREEN_CREDITS);
  Tick(26);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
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
  Tick(kFirstPageTick + 137 + 50);
  platform::headless::ClearTrace();
  Tap(100, 100);
  EXPECT_EQ(TraceFields("sound"), Strings{"- 0x9"});
  // A second tap changes nothing.
  Tap(100, 100);
  EXPECT_EQ(Sounds().size(), 1u);

  platform::headless::ClearTrace();
  Tick();
  EXPECT_EQ(TraceFields("sleep"), Strings(10, "70"));
  EXPECT_EQ(platform::headless::TraceEvents("present").size(), 11u);
  // A tap while the menu fades in neither restarts nor shortens the fade.
  Tap(100, 100);
  Tick(24);
  EXPECT_EQ(menu_->Screen(), SCREEN_CREDITS);
  Tick();
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
}

TEST_F(CreditsTest, QuitEndsTheProgramAfterTheCredits) {
  ChooseEntry(5);
  Tick(kCreditsTicks);
  ASSERT_EQ(menu_->Screen(), SCREEN_CREDITS);
  // Past the pages a tap is ignored: the loop is not stopped a second time.
  platform::headless::ClearTrace();
  Tap(100, 100);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_EXIT(Tick(), ::testing::ExitedWithCode(0), "");
}

TEST_F(CreditsTest, TapDuringQuitCreditsEndsTheProgramAtTheNextTick) {
  ChooseEntry(5);
  Tick(30);
  platform::headless::ClearTrace();
  Tap(100, 100);
  EXPECT_EQ(TraceFields("sound"), Strings{"- 0x9"});
  EXPECT_EQ(menu_->Screen(), SCREEN_CREDITS);
  EXPECT_EXIT(Tick(), ::testing::ExitedWithCode(0), "");
}

TEST_F(CreditsTest, HelpShowsTwoPagesWithoutSound) {
  for (const char* page : {"mnhp.shj", "subhelp.shj"}) WriteBytes(page, {0xFF, 0xD8});
  ChooseEntry(4);
  ASSERT_EQ(menu_->Screen(), SCREEN_HELP);
  platform::headless::ClearTrace();
  Tick();
  Tap(100, 100);
  EXPECT_EQ(menu_->Screen(), SCREEN_HELP);
  Tick();
  Tap(100, 100);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_TRUE(Sounds().empty());
  // Both pages are read afresh at the next visit.
  platform::headless::ClearTrace();
  ChooseEntry(4);
  EXPECT_EQ(TraceFields("read"), (Strings{"mnhp.shj", "subhelp.shj"}));
}

}  // namespace
