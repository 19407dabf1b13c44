// The in-game menu: its hit areas at their edges, the bait and float panels,
// and the window's side of the options overlay and of the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/messages.h"
#include "menu_fixture.h"
#include "platform/file.h"
#include "platform/headless.h"

using namespace menu_colours;

namespace {

// A line matches when it contains the text anywhere, so callers can leave out the rest of a trace
// line. An empty trace gives false.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

class InGameMenuTest : public MenuTest {
 protected:
  // The menu open on the given panel, as the player reaches it.
  void OpenOn(int32_t menuState) {
    game_->OpenMenu();
    if (menuState == kMenuBait) Tap(164, 38);
    if (menuState == kMenuFloat) Tap(164, 83);
    if (menuState == kMenuKeepNet) Tap(164, 127);
    // A failed ASSERT leaves only this helper, not the test that called it. For kMenuMain none of
    // the taps above applies and opening alone has to be enough.
    ASSERT_EQ(game_->MenuState(), menuState);
  }

  // This works only while no game window exists, because a quit that succeeds shows no box. It
  // looks at the whole trace, so clear the trace before the tap in question.
  bool QuitAttempted() { return Contains(platform::headless::TraceEvents("msgbox"), "Destroy failed!"); }
};

TEST_F(InGameMenuTest, OpeningSlidesThePanelOverTheGamePictureWithTheCurrentChoices) {
  // The choices are set before the menu opens, since its icons are drawn from them at that moment.
  Change([&](OutingState& s) { s.m_bait = 2; });
  Change([&](OutingState& s) { s.m_float = 1; });
  game_->OpenMenu();

  EXPECT_EQ(game_->MenuState(), kMenuMain);
  EXPECT_EQ(Pixel(Pictures().m_saved, 139, 300), kScene);
  EXPECT_EQ(Pixel(Pictures().m_saved, 150, 300), kPanel);
  // The panel's transparent edge shows the picture the earlier frames left there.
  EXPECT_EQ(Pixel(Pictures().m_saved, 141, 300), kScene);
  // The second argument is 1 for the icon of the current choice on the menu itself and 0 for the
  // icons offered inside a panel.
  EXPECT_EQ(Pixel(Pictures().m_saved, 164, 33), BaitIcon(2, 1));
  EXPECT_EQ(Pixel(Pictures().m_saved, 169, 75), FloatIcon(1, 1));
}

TEST_F(InGameMenuTest, EachMovePresentsItsFrames) {
  // Bait 1 costs 4 points a cast. With fewer than 4 the tap on it would be refused and the bait
  // panel would stay open.
  Change([&](OutingState& s) { s.m_points = 10; });
  platform::headless::ClearTrace();
  const struct {
    const char* move;
    int x, y;  // a menu tap; (-1, -1) opens the menu
    size_t frames;
  } moves[] = {
      {"open: ten slide frames and the menu", -1, -1, 11}, {"bait panel", 164, 38, 1},
      {"bait 1", 200, 100, 1},                             {"float panel", 164, 83, 1},
      {"float 1", 208, 130, 1},                            {"save: its title, then the menu", 164, 219, 2},
      {"close: ten slide frames", 220, 10, 10},            {"open again", -1, -1, 11},
      {"quit: ten fade frames", 220, 270, 10},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.move);
    if (m.x < 0) {
      game_->OpenMenu();
    } else {
      Tap(m.x, m.y);
    }
    // Each count covers the frames since the previous one was taken, so every move has to be
    // counted, even where only the next one is of interest.
    EXPECT_EQ(TakePresents(), m.frames);
  }
}

TEST_F(InGameMenuTest, CloseAndQuitActFromThePanelsButNotFromTheKeepNet) {
  struct Case {
    int32_t menuState;
    int x, y;
    int32_t stateAfter;
    bool quits;
  };
  // Close answers from column 201 on and above row 20, quit from column 201 on in rows 260 to 277.
  // The taps at 200, 20, 259 and 278 fall just outside.
  const Case cases[] = {
      {kMenuMain, 201, 19, kMenuClosed, false},     {kMenuBait, 201, 19, kMenuClosed, false},
      {kMenuFloat, 201, 19, kMenuClosed, false},    {kMenuMain, 200, 19, kMenuMain, false},
      {kMenuBait, 200, 19, kMenuBait, false},       {kMenuFloat, 200, 19, kMenuFloat, false},
      {kMenuMain, 201, 20, kMenuMain, false},       {kMenuKeepNet, 201, 19, kMenuKeepNet, false},
      {kMenuMain, 201, 265, kMenuMain, true},       {kMenuBait, 201, 265, kMenuBait, true},
      {kMenuFloat, 201, 265, kMenuFloat, true},     {kMenuMain, 201, 260, kMenuMain, true},
      {kMenuMain, 201, 277, kMenuMain, true},       {kMenuMain, 201, 259, kMenuMain, false},
      {kMenuMain, 201, 278, kMenuMain, false},      {kMenuMain, 200, 265, kMenuMain, false},
      {kMenuKeepNet, 201, 265, kMenuKeepNet, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.menuState) + " tap " + std::to_string(c.x) + "," + std::to_string(c.y));
    ResetMenu();
    OpenOn(c.menuState);
    // Cleared after the panel is open, so that a box from the previous case does not count as this
    // one's attempt to quit.
    platform::headless::ClearTrace();
    Tap(c.x, c.y);
    EXPECT_EQ(game_->MenuState(), c.stateAfter);
    // Without a live window the way out ends in its message box, which marks the attempt.
    EXPECT_EQ(QuitAttempted(), c.quits);
  }
}

TEST_F(InGameMenuTest, ClosingRestoresTheGamePicture) {
  game_->OpenMenu();
  Tap(239, 0);
  EXPECT_EQ(game_->MenuState(), kMenuClosed);
  // The last slide frame has the panel 90 pixels out: the picture shows to its left.
  EXPECT_EQ(Pixel(Pictures().m_saved, 200, 300), kScene);
  // At rest the panel begins around column 140. Moved out by 90 it begins around 230, so column
  // 200 shows the scene and 235 still the panel.
  EXPECT_EQ(Pixel(Pictures().m_saved, 235, 300), kPanel);
}

TEST_F(InGameMenuTest, MenuItemsAnswerOnlyInsideTheirRows) {
  struct Case {
    int x, y;
    int32_t stateAfter;
  };
  // The three items that open a panel span columns 164 to 233 and 21 rows each: 38 to 58, 83 to
  // 103 and 127 to 147. Each limit is tapped on the row inside and the row outside.
  const Case cases[] = {
      {164, 38, kMenuBait},    {233, 58, kMenuBait},  {163, 38, kMenuMain},    {234, 58, kMenuMain},
      {164, 37, kMenuMain},    {164, 59, kMenuMain},  {164, 83, kMenuFloat},   {233, 103, kMenuFloat},
      {164, 82, kMenuMain},    {164, 104, kMenuMain}, {164, 127, kMenuKeepNet}, {233, 147, kMenuKeepNet},
      {164, 126, kMenuMain},   {164, 148, kMenuMain}, {164, 173, kMenuMain},   {164, 240, kMenuMain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    ResetMenu();
    game_->OpenMenu();
    Tap(c.x, c.y);
    EXPECT_EQ(game_->MenuState(), c.stateAfter);
  }
}

TEST_F(InGameMenuTest, OptionsAskTheFrameAndKeepTheMenuOpen) {
  game_->OpenMenu();
  // Row 172 is still above the item. The exact comparison further down then shows that the tap at
  // row 193 sent one message and no more.
  Tap(164, 172);
  EXPECT_TRUE(frame_.messages.empty());
  Tap(233, 193);
  EXPECT_EQ(frame_.messages, std::vector<uint32_t>{UM_SHOW_OPTIONS});
  EXPECT_EQ(game_->MenuState(), kMenuMain);
}

TEST_F(InGameMenuTest, SaveWritesTheFileChimesAndRedrawsTheMenu) {
  Change([&](OutingState& s) { s.m_points = 25; });
  game_->OpenMenu();
  Tap(164, 219);
  EXPECT_TRUE(platform::FileExists(game_->FilePath(L"savedata.dat")));
  // OpenMenu called directly plays nothing, so the chime is the only sound. Opening through
  // OnMenuKey would put its own sound in front.
  EXPECT_EQ(Sounds(), std::vector<std::string>{"mncmap.shw"});
  EXPECT_EQ(game_->MenuState(), kMenuMain);
  // The panel drawn again covers the title shown while saving.
  EXPECT_EQ(Pixel(Pictures().m_saved, 170, 225), kPanel);
  EXPECT_TRUE(platform::headless::TraceEvents("msgbox").empty());
}

TEST_F(InGameMenuTest, SaveThatFailsWarnsAndTheOutingGoesOn) {
  Change([&](OutingState& s) { s.m_points = 25; });
  // A good save first, so that there is an older file which the failing saves have to leave alone.
  ASSERT_EQ(game_->SaveGame(), 1);
  const auto saved = std::filesystem::file_size(game_->FilePath(L"savedata.dat"));
  // The outing now differs from the file, so that a save which got through has something new to
  // write.
  game_->Rules().AddToKeepNet(40, 1);
  game_->OpenMenu();
  for (platform::FileFaults faults : {platform::FileFaults{.diskFull = true}, platform::FileFaults{.failReplace = true}}) {
    platform::headless::ClearTrace();
    platform::InjectFileFaults(faults);
    Tap(164, 219);
    // The faults are lifted straight after the tap, before the checks touch the file and before
    // the next round sets its own.
    platform::ClearFileFaults();
    EXPECT_EQ(Sounds(), std::vector<std::string>{"warn.shw"});
    EXPECT_EQ(platform::headless::TraceEvents("msgbox").size(), 1u);
    EXPECT_TRUE(Contains(platform::headless::TraceEvents("msgbox"), "Could not save the outing!"));
    EXPECT_EQ(std::filesystem::file_size(game_->FilePath(L"savedata.dat")), saved);
    EXPECT_EQ(game_->MenuState(), kMenuMain);
    EXPECT_EQ(Pixel(Pictures().m_saved, 170, 225), kPanel);
  }
}

TEST_F(InGameMenuTest, BaitPanelShowsTheChoicesAndTheCastsThePointsPayFor) {
  struct Case {
    uint32_t points;
    int casts[3];  // at 4, 5 and 7 points a cast
  };
  // Casts are points divided by the cost, rounded down: 35 points give 35/4 = 8, 35/5 = 7 and 35/7
  // = 5. The results stay below 10, so one digit per bait can be compared. Bait 0 is free and has
  // no count.
  const Case cases[] = {{4, {1, 0, 0}}, {35, {8, 7, 5}}, {0, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    Change([&](OutingState& s) { s.m_points = c.points; });
    ResetMenu();
    Change([&](OutingState& s) { s.m_bait = 1; });
    OpenOn(kMenuBait);
    EXPECT_EQ(Pixel(Pictures().m_saved, 163, 37), kTitle);
    EXPECT_EQ(Pixel(Pictures().m_saved, 165, 59), kBackdrop);
    EXPECT_EQ(Pixel(Pictures().m_saved, 164, 33), BaitIcon(1, 1));
    const int iconY[4] = {62, 90, 117, 152};
    for (int bait = 0; bait < 4; ++bait) EXPECT_EQ(Pixel(Pictures().m_saved, 175, iconY[bait]), BaitIcon(bait, 0));
    EXPECT_EQ(Pixel(Pictures().m_saved, 210, 100), Digit(c.casts[0]));
    EXPECT_EQ(Pixel(Pictures().m_saved, 210, 127), Digit(c.casts[1]));
    EXPECT_EQ(Pixel(Pictures().m_saved, 210, 162), Digit(c.casts[2]));
  }
}

TEST_F(InGameMenuTest, BaitsAreChosenOnlyWhenThePointsPayForACast) {
  struct Case {
    uint32_t points;
    int x, y;
    int32_t baitAfter;
    int32_t stateAfter;
  };
  // The choices span columns 186 to 216. Rows 62, 90, 117, 152 and 183 belong to no bait, so each
  // bait begins one row below such a line: row 90 does nothing and 91 is bait 1. The last case
  // taps the menu's bait item again, which closes the panel without a choice.
  const Case cases[] = {
      {0, 186, 63, 0, kMenuMain},  {0, 216, 89, 0, kMenuMain},  {4, 186, 91, 1, kMenuMain},
      {3, 186, 91, 3, kMenuBait},  {4, 186, 118, 3, kMenuBait}, {5, 216, 151, 2, kMenuMain},
      {6, 186, 153, 3, kMenuBait}, {7, 216, 182, 3, kMenuMain}, {100, 186, 62, 3, kMenuBait},
      {100, 186, 90, 3, kMenuBait}, {100, 186, 117, 3, kMenuBait}, {100, 186, 152, 3, kMenuBait},
      {100, 186, 183, 3, kMenuBait}, {100, 185, 100, 3, kMenuBait}, {100, 217, 100, 3, kMenuBait},
      {100, 164, 38, 3, kMenuMain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " points, tap " + std::to_string(c.x) + "," + std::to_string(c.y));
    Change([&](OutingState& s) { s.m_points = c.points; });
    // Starting from bait 3 makes a choice of any other bait visible. For bait 3 itself only the
    // menu state tells a choice, which returns to kMenuMain, from a refusal, which stays in
    // kMenuBait.
    Change([&](OutingState& s) { s.m_bait = 3; });
    ResetMenu();
    OpenOn(kMenuBait);
    Tap(c.x, c.y);
    EXPECT_EQ(Rules().m_bait, c.baitAfter);
    EXPECT_EQ(game_->MenuState(), c.stateAfter);
    // Choosing costs nothing; the cast pays.
    EXPECT_EQ(Rules().m_points, c.points);
  }
}

TEST_F(InGameMenuTest, FloatPanelChoosesInItsTwoBoxes) {
  struct Case {
    int x, y;
    int32_t floatBefore;
    int32_t floatAfter;
    int32_t stateAfter;
  };
  // The boxes span columns 184 to 194 and 204 to 214, rows 116 to 159. Taps just outside a box
  // start with the other box's float, so a box reaching too far would change the value. The two
  // taps on the menu's float item only close the panel.
  const Case cases[] = {
      {184, 116, 1, 0, kMenuMain},  {194, 159, 1, 0, kMenuMain},  {204, 116, 0, 1, kMenuMain},
      {214, 159, 0, 1, kMenuMain},  {195, 130, 1, 1, kMenuFloat}, {203, 130, 0, 0, kMenuFloat},
      {204, 160, 0, 0, kMenuFloat}, {184, 115, 1, 1, kMenuFloat}, {164, 83, 1, 1, kMenuMain},
      {233, 103, 0, 0, kMenuMain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Change([&](OutingState& s) { s.m_float = c.floatBefore; });
    ResetMenu();
    OpenOn(kMenuFloat);
    Tap(c.x, c.y);
    EXPECT_EQ(Rules().m_float, c.floatAfter);
    EXPECT_EQ(game_->MenuState(), c.stateAfter);
  }
}

TEST_F(InGameMenuTest, FloatPanelShowsBothFloatsAndTheCurrentOne) {
  Change([&](OutingState& s) { s.m_float = 1; });
  OpenOn(kMenuFloat);
  EXPECT_EQ(Pixel(Pictures().m_saved, 163, 82), kTitle);
  EXPECT_EQ(Pixel(Pictures().m_saved, 165, 110), kBackdrop);
  EXPECT_EQ(Pixel(Pictures().m_saved, 169, 75), FloatIcon(1, 1));
  EXPECT_EQ(Pixel(Pictures().m_saved, 185, 117), FloatIcon(0, 0));
  EXPECT_EQ(Pixel(Pictures().m_saved, 205, 117), FloatIcon(1, 0));

  Tap(184, 116);
  EXPECT_EQ(Pixel(Pictures().m_saved, 169, 75), FloatIcon(0, 1));
  // This point lies between the two boxes, where the menu's panel has to cover the float panel
  // again.
  EXPECT_EQ(Pixel(Pictures().m_saved, 200, 130), kPanel);
}

TEST_F(InGameMenuTest, SuspendAndResumeStopAndRestartThePlayTimerAndKeepTheMenu) {
  CreateGameWindow();
  OpenOn(kMenuBait);
  // Cleared so that timer and show lines from creating the window cannot satisfy the checks below.
  platform::headless::ClearTrace();

  // The result is the address of the game's own picture, not a copy, so it stays owned by the
  // game.
  EXPECT_EQ(game_->Suspend(), &Pictures().m_saved);
  EXPECT_EQ(game_->Suspended(), 1);
  EXPECT_TRUE(Contains(platform::headless::TraceEvents("timer-kill"), "#0 99"));
  EXPECT_TRUE(Contains(platform::headless::TraceEvents("show"), "#0 6"));

  EXPECT_EQ(game_->Resume(), 1);
  EXPECT_EQ(game_->Suspended(), 0);
  // Timer 99, which Suspend killed, has to be set again under the same number, or play would stand
  // still after the overlay closes.
  EXPECT_TRUE(Contains(platform::headless::TraceEvents("timer"), "#0 99 50"));
  EXPECT_TRUE(Contains(platform::headless::TraceEvents("show"), "#0 11"));
  EXPECT_EQ(game_->MenuState(), kMenuBait);
}

TEST_F(InGameMenuTest, QuitEndsTheOutingWithoutSavingAndReturnsToTheMainMenu) {
  CreateGameWindow();
  // Catches in the net make the loss visible: quitting has to empty the net and still write no
  // file.
  FillKeepNet(3);
  game_->OpenMenu();
  Tap(220, 270);

  EXPECT_FALSE(game_->IsWindow());
  EXPECT_TRUE(Rules().m_keepNet.empty());
  EXPECT_EQ(frame_.messages, std::vector<uint32_t>{UM_RETURN_TO_MENU});
  EXPECT_FALSE(platform::FileExists(game_->FilePath(L"savedata.dat")));
  EXPECT_TRUE(platform::headless::TraceEvents("msgbox").empty());
  // The lines are kept in one local vector because both searches and the comparison of their
  // positions need iterators into the same container.
  const std::vector<std::string> lines = platform::headless::TraceLines();
  const auto killed = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("timer-kill #0 99") != std::string::npos; });
  const auto destroyed = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("destroy #0") != std::string::npos; });
  ASSERT_NE(killed, lines.end());
  ASSERT_NE(destroyed, lines.end());
  // The position in the trace gives the order: the timer has to be killed while its window still
  // exists. Both iterators were checked against end() first, as a missing line would otherwise
  // compare as the latest.
  EXPECT_LT(killed, destroyed);
}

TEST_F(InGameMenuTest, AWindowThatCannotBeDestroyedIsReportedAfterTheFrameWasTold) {
  game_->OpenMenu();
  // No window was created, so destroying it fails and the result is 0, yet the frame has already
  // been told.
  EXPECT_EQ(game_->EndOuting(), 0);
  EXPECT_EQ(frame_.messages, std::vector<uint32_t>{UM_RETURN_TO_MENU});
  Tap(220, 270);
  // One box after two failed attempts: the quit tap reports the failure, while EndOuting called
  // directly only returns 0.
  EXPECT_EQ(platform::headless::TraceEvents("msgbox").size(), 1u);
  EXPECT_TRUE(QuitAttempted());
}

TEST_F(InGameMenuTest, EscOpensTheMenuAsTheTabDoesAndClosesWhatItShows) {
  game_->OnMenuKey();  // no outing: nothing
  EXPECT_EQ(game_->MenuState(), kMenuClosed);
  EXPECT_TRUE(Sounds().empty());

  CreateGameWindow();
  const struct {
    int32_t shown;  // what the menu shows before the key
    int32_t after;
  } cases[] = {
      {kMenuClosed, kMenuMain}, {kMenuMain, kMenuClosed},  {kMenuBait, kMenuClosed},
      {kMenuFloat, kMenuClosed}, {kMenuKeepNet, kMenuMain},
  };
  for (const auto& c : cases) {
    // Column 220, row 9 is in the close area, which the keep net ignores. That is enough here,
    // because each case leaves the menu either closed or on the main panel.
    if (game_->MenuState() != kMenuClosed) Tap(220, 9);
    if (c.shown != kMenuClosed) OpenOn(c.shown);
    platform::headless::ClearTrace();
    game_->OnMenuKey();
    EXPECT_EQ(game_->MenuState(), c.after) << "from " << c.shown;
    // Only the first sound is compared, as the key's own sound has to come before whatever the
    // menu plays next.
    EXPECT_EQ(Sounds().front(), "mncgen.shw") << "from " << c.shown;
  }

  // On a result screen the tab opens nothing; under the options overlay the key is dead.
  Tap(220, 9);
  Change([&](OutingState& s) { s.m_state = kStateCaught; });
  game_->OnMenuKey();
  EXPECT_EQ(game_->MenuState(), kMenuClosed);
  EXPECT_EQ(Rules().m_state, kStateCaught);
  // Back to idle, so that being suspended is the only reason left for the key to do nothing.
  Change([&](OutingState& s) { s.m_state = kStateIdle; });
  game_->Suspend();
  game_->OnMenuKey();
  EXPECT_EQ(game_->MenuState(), kMenuClosed);
}
