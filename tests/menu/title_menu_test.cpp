/*
 * Runs the title sequence and the main menu by single ticks and taps, and checks the screen, the
 * lit entry, the sounds and the pixels. One tick plays the whole title and ends in the menu. There
 * a first tap lights an entry, and a second tap on the lit entry carries it out. ShowMainMenu()
 * puts the light out and returns from other screens, so the loops over cases call it before each
 * tap sequence.
 */
#include "menu/map_layout.h"
#include "menu_fixture.h"

namespace {

using Strings = std::vector<std::string>;

class TitleTest : public FrontEndTest {};

TEST_F(TitleTest, IntroPlaysItsSoundMosaicAndSlideThenShowsTheMenu) {
  Launch();
  platform::headless::ClearTrace();
  Tick();
  EXPECT_EQ(Sounds(), Strings{"itrbk.shw"});
  // The whole sequence runs inside one timer call and paces itself by sleeping: 150 after each of
  // seven mosaic steps, then 90 for each of 23 slide steps.
  Strings sleeps(7, "150");
  sleeps.insert(sleeps.end(), 23, "90");
  EXPECT_EQ(TraceFields("sleep"), sleeps);
  // Seven mosaic frames, the clear frame, 23 slide frames, the menu.
  EXPECT_EQ(platform::headless::TraceEvents("present").size(), 32u);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_EQ(menu_->LitEntry(), -1);

  platform::headless::ClearTrace();
  Tick();
  // Once the menu is up, a tick draws one frame and does not play the title again.
  EXPECT_EQ(platform::headless::TraceEvents("present").size(), 1u);
  EXPECT_TRUE(Sounds().empty());
}

class MainMenuTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    // Colours that the brightness rule leaves as they are at offset 0.
    WriteImage("mmb01.shk", 240, 320, kMenuColour);
    WriteImage("mmb01p.shk", 240, 320, kLitColour);
    LaunchToMainMenu();
  }
  static constexpr uint16_t kMenuColour = 0x1111;
  // Green bit 5 is clear, unlike in 0x2222, so the pixel shown at offset 0 equals the pixel in the
  // file.
  static constexpr uint16_t kLitColour = 0x2202;
};

struct HitCase {
  int x;
  int y;
  int entry;  // -1: none
};

// Entry 0 covers x 142 to 235 and y 77 to 97: (235, 97) still hits, while x 236 and y 98 miss.
TEST_F(MainMenuTest, RectanglesIncludeTheirLeftAndTopEdgesOnly) {
  const HitCase cases[] = {
      {142, 77, 0},  {235, 97, 0},  {236, 77, -1},  {141, 77, -1}, {200, 99, -1}, {142, 98, -1},
      {200, 102, 1}, {200, 122, 1}, {200, 128, 2}, {200, 153, 3}, {200, 177, 4}, {200, 202, 5},
      {235, 222, 5}, {200, 223, -1}, {100, 150, -1},
  };
  for (const HitCase& c : cases) {
    // Puts the light out again. The first two cases both hit entry 0, so without this the second
    // tap would carry the entry out and leave the menu.
    menu_->ShowMainMenu();
    platform::headless::ClearTrace();
    Tap(c.x, c.y);
    EXPECT_EQ(menu_->LitEntry(), c.entry) << c.x << "," << c.y;
    EXPECT_EQ(Sounds(), Strings{c.entry < 0 ? "mncgenb.shw" : "mncgen.shw"}) << c.x << "," << c.y;
    EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  }
}

// The pixels sit on both sides of entry 2's edges: (142, 128) and (235, 148) are its first and
// last, and their neighbours outside must keep the unlit picture.
TEST_F(MainMenuTest, LightingCopiesOnlyTheEntrysRectangleFromTheLitPicture) {
  Tap(150, 130);
  ASSERT_EQ(menu_->LitEntry(), 2);
  EXPECT_EQ(Shown(142, 128), kLitColour);
  EXPECT_EQ(Shown(235, 148), kLitColour);
  EXPECT_EQ(Shown(236, 128), kMenuColour);
  EXPECT_EQ(Shown(235, 149), kMenuColour);
  EXPECT_EQ(Shown(141, 140), kMenuColour);
  EXPECT_EQ(Shown(142, 127), kMenuColour);
  // Moving the light puts the old entry out.
  Tap(150, 80);
  EXPECT_EQ(Shown(142, 128), kMenuColour);
  EXPECT_EQ(Shown(142, 77), kLitColour);
}

TEST_F(MainMenuTest, AnotherEntryOnlyMovesTheLight) {
  Tap(142, 153);
  Tap(142, 177);
  EXPECT_EQ(menu_->LitEntry(), 4);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_EQ(Sounds(), (Strings{"mncgen.shw", "mncgen.shw"}));
}

// ChooseEntry() gives the first sound and the first warning. The entry stays lit, so the single
// tap after it counts as a second tap again and warns once more.
TEST_F(MainMenuTest, ResumeWithoutASaveWarnsAndStaysLit) {
  ChooseEntry(1);
  Tap(142, 102);
  EXPECT_EQ(Sounds(), (Strings{"mncgen.shw", "warn.shw", "warn.shw"}));
  EXPECT_EQ(menu_->LitEntry(), 1);
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
}

TEST_F(MainMenuTest, NewOutingMosaicsIntoTheMap) {
  ChooseEntry(0);
  EXPECT_EQ(Sounds(), (Strings{"mncgen.shw", "scmain.shw"}));
  // One frame for the light and fourteen for the mosaic. Unlike the title's mosaic, this one does
  // not sleep between frames.
  EXPECT_EQ(platform::headless::TraceEvents("present").size(), 1u + 14u);
  EXPECT_TRUE(platform::headless::TraceEvents("sleep").empty());
  EXPECT_EQ(menu_->Screen(), SCREEN_MAP_NEW);
  EXPECT_EQ(menu_->LitEntry(), -1);
  // The way back reads the menu's pictures afresh (the title is absent here).
  platform::headless::ClearTrace();
  Tap(map_layout::kBackButton.left, map_layout::kBackButton.top);
  EXPECT_EQ(TraceFields("read"), (Strings{"mmb01.shk", "mmb01p.shk"}));
}

TEST_F(MainMenuTest, ResumeWithASaveMosaicsIntoTheResumeMap) {
  // Eight zero bytes are enough for the menu to find a save and open the map.
  WriteBytes("savedata.dat", {0, 0, 0, 0, 0, 0, 0, 0});
  ChooseEntry(1);
  EXPECT_EQ(Sounds(), (Strings{"mncgen.shw", "scmain.shw"}));
  EXPECT_EQ(menu_->Screen(), SCREEN_MAP_LOAD);
  EXPECT_EQ(menu_->LitEntry(), -1);
}

struct EntryCase {
  int entry;
  int32_t screen;
  const char* sound;
};

TEST_F(MainMenuTest, EntriesTwoToFive) {
  const EntryCase cases[] = {
      {2, SCREEN_OPTIONS, "mncopt.shw"},
      {3, SCREEN_CREDITS, "mncmap.shw"},
      {4, SCREEN_HELP, "mncopt.shw"},
      {5, SCREEN_CREDITS, "mncmap.shw"},
  };
  // Entry 5 must stay last in the table, because the checks after the loop go on from the credits
  // it opened.
  for (const EntryCase& c : cases) {
    menu_->ShowMainMenu();
    platform::headless::ClearTrace();
    ChooseEntry(c.entry);
    EXPECT_EQ(menu_->Screen(), c.screen) << c.entry;
    EXPECT_EQ(Sounds(), (Strings{"mncgen.shw", c.sound})) << c.entry;
    EXPECT_EQ(menu_->LitEntry(), -1);
  }
  // "Quit" runs the credits, fading the menu from the first tick (their end is
  // the credits' own test).
  platform::headless::ClearTrace();
  Tick();
  EXPECT_EQ(platform::headless::TraceEvents("present").size(), 1u);
  EXPECT_EQ(menu_->Screen(), SCREEN_CREDITS);
}

TEST_F(MainMenuTest, ShowMainMenuAfterAnOutingRestoresTheWindowAndTheTimer) {
  // An entry is lit first, then the timer is stopped and the window shrunk to nothing, so that
  // ShowMainMenu() has all three to put right.
  Tap(142, 153);
  menu_->KillTimer(kMenuTimerId);
  menu_->MoveWindow(0, 0, 0, 0, false);
  platform::headless::ClearTrace();

  menu_->ShowMainMenu();
  EXPECT_EQ(TraceFields("move"), Strings{"Zazi 0 0 240 320"});
  EXPECT_EQ(TraceFields("timer"), Strings{"Zazi 10 90"});
  EXPECT_EQ(menu_->Screen(), SCREEN_MENU);
  EXPECT_EQ(menu_->LitEntry(), -1);
  // The corner of entry 3, lit at the start of the test, must show the unlit picture again.
  EXPECT_EQ(Shown(142, 153), kMenuColour);
}

}  // namespace
