/*
 * Runs the game inside the test process on the headless backend and follows its windows through
 * messages and direct calls. Most results are read from the trace, where window moves, timers and
 * message boxes appear as lines. Tests clear the trace just before the step they examine, so that
 * the counts cover that step alone. The quit test needs a process that really ends, so it runs in
 * a child and reads the trace from a file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/game_app.h"
#include "app/main_frame.h"
#include "menu/menu_wnd.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "program_fixture.h"

namespace {

using platform::headless::TraceEvents;
using tidewick::test::ProgramFixture;

// Matches line ends because each line begins with a time. The length check comes first, as the
// subtraction would wrap for a line shorter than the suffix.
size_t Count(const std::vector<std::string>& lines, const std::string& suffix) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.size() >= suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
  }));
}

class FrameTest : public ProgramFixture {
 protected:
  void StartOuting() {
    platform::headless::Wait(6000);  // past the title
    ASSERT_EQ(Frame()->Desk().NewGame(0, 18), 1);
    platform::headless::Wait(200);
  }
};

TEST_F(FrameTest, TheOptionsOverlayKeepsTheGamePaletteAndPausesTheGameOnce) {
  StartOuting();
  CKQLib* display = Frame()->GetDisplay();
  _KQPALETTE* game = display->GetCurPalette();
  ASSERT_NE(game, nullptr);
  // Counted before the trace is cleared: it shows that timer 99 was already running, so the later
  // kill and restart are a real pause and resume.
  const size_t starts = Count(TraceEvents("timer"), "#0 99 50");
  platform::headless::ClearTrace();

  Frame()->SendMessageW(UM_SHOW_OPTIONS);
  EXPECT_NE(display->GetCurPalette(), game);  // the options' own palette
  EXPECT_EQ(Count(TraceEvents("timer-kill"), "#0 99"), 1u);
  EXPECT_EQ(Count(TraceEvents("move"), "Zazi 0 0 240 320"), 1u);

  Frame()->Desk().CloseOptions();
  EXPECT_EQ(display->GetCurPalette(), game);
  // Closing leaves the window alive but moves it to an empty rectangle, where pen delivery passes
  // it over.
  EXPECT_EQ(Count(TraceEvents("move"), "Zazi 0 0 0 0"), 1u);
  EXPECT_EQ(Count(TraceEvents("timer"), "#0 99 50"), 1u);
  EXPECT_GE(starts, 1u);
}

TEST_F(FrameTest, WithoutTheOptionsPaletteTheGamePaletteStaysAndNothingIsReleased) {
  std::filesystem::remove(Dir().PathUtf8() + "option.shp");
  StartOuting();
  CKQLib* display = Frame()->GetDisplay();
  _KQPALETTE* game = display->GetCurPalette();
  Frame()->SendMessageW(UM_SHOW_OPTIONS);
  EXPECT_EQ(display->GetCurPalette(), game);
  Frame()->Desk().CloseOptions();
  // Asserted, not expected, because the next line reads through `game` and may do so only while it
  // is still the current palette.
  ASSERT_EQ(display->GetCurPalette(), game);
  EXPECT_GT(game->nCount, 0);  // still alive: the sanitizer build would catch a release
}

TEST_F(FrameTest, DeactivationAndLostFocusPullTheFrameBackFullScreen) {
  const platform::Rect rect = Frame()->WindowRect();
  platform::headless::ClearTrace();
  Frame()->OnActivate(platform::kInactive, nullptr, false);
  Frame()->OnKillFocus(nullptr);
  // One move for each of the two calls above.
  EXPECT_EQ(Count(TraceEvents("move"), "Tidewick 0 0 240 320"), 2u);
  EXPECT_EQ(rect.Width(), 240);
}

TEST_F(FrameTest, ReturnToMenuBringsBackTheFrontEnd) {
  StartOuting();
  platform::headless::ClearTrace();
  Frame()->SendMessageW(UM_RETURN_TO_MENU);
  EXPECT_EQ(Count(TraceEvents("move"), "Zazi 0 0 240 320"), 1u);
  EXPECT_EQ(Count(TraceEvents("timer"), "Zazi 10 90"), 1u);
}

class StartUpTest : public ProgramFixture {};

TEST_F(StartUpTest, AFrontEndThatCannotStartIsReportedOnceAndTheProgramGoesOn) {
  StopProgram();
  platform::Start(platform::RuntimeOptions{.backend = platform::BackendKind::kHeadless, .programDir = Dir().Path()});
  // Has to precede InitInstance, during which the front end's window is created.
  platform::headless::RefuseWindowsTitled(L"Zazi");
  EXPECT_TRUE(theApp.InitInstance());
  EXPECT_EQ(TraceEvents("msgbox"), (std::vector<std::string>{"0 msgbox Start Game Error!"}));
  EXPECT_TRUE(Frame()->IsWindow());
  // Gives the running program time to repeat the report; the count must stay at one.
  platform::headless::Wait(1000);
  EXPECT_EQ(TraceEvents("msgbox").size(), 1u);
  theApp.ExitInstance();
}

class ExitPathTest : public ProgramFixture {};

TEST_F(ExitPathTest, QuitClosesTheFrontEndThenTheDisplayThenEnds) {
  const std::string trace = Dir().PathUtf8() + "exit-trace.txt";
  // The child's trace never reaches this process's memory, hence the file.
  EXPECT_EXIT(
      {
        StartProgram(trace);
        platform::headless::Wait(6000);
        Frame()->SendMessageW(UM_EXIT_PROGRAM);
      },
      ::testing::ExitedWithCode(0), "");
  std::ifstream in(trace);
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) events.push_back(line.substr(line.find(' ') + 1));
  // Gives the event's index, or events.size() if it is absent. The assertion below proves the exit
  // line present, and each smaller index then proves the earlier events present too.
  const auto at = [&](const std::string& event) {
    return std::find(events.begin(), events.end(), event) - events.begin();
  };
  ASSERT_LT(at("exit 0xffffffff"), static_cast<ptrdiff_t>(events.size()));
  EXPECT_LT(at("destroy Zazi"), at("display close"));
  EXPECT_LT(at("display close"), at("exit 0xffffffff"));
  EXPECT_EQ(std::count(events.begin(), events.end(), "msgbox KQFini Error!"), 0);
}

}  // namespace
