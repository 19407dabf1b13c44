/*
 * Checks how windows get messages and pen input, and how their creation, placement and destruction
 * behave and are traced. The fixture starts the runtime and opens a recording frame; the tests add
 * child windows, drive the pen through the headless calls and compare the recorded events or trace
 * lines.
 */
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/runtime.h"
#include "test_window.h"

namespace {

using platform::headless::TraceLines;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start({});
    frame.CreateFrame(L"Tidewick");
  }
  // Parent of the test windows; it also receives pen input that no child takes.
  RecordingWindow frame;
};

TEST_F(WindowTest, SendMessageRunsTheHandlerBeforeReturning) {
  std::vector<std::string> order;
  struct Sender : platform::Window {
    std::vector<std::string>* order = nullptr;
    platform::Window* target = nullptr;
    void OnTimer(uint32_t) override {
      order->push_back("before");
      const intptr_t result = target->SendMessageW(2199);
      order->push_back("after " + std::to_string(result));
    }
  } sender;
  sender.order = &order;
  sender.target = &frame;
  sender.CreateChild(frame, L"", {0, 0, 240, 320}, 0, true);
  // Called directly, so the clock and timer delivery play no part in the nested send.
  sender.OnTimer(1);
  // The frame records into its own list, so its event is placed between the sender's two entries.
  // The 2200 in the last entry is the handler's return value, 2199 + 1, passed back through
  // SendMessageW.
  order.insert(order.begin() + 1, frame.events.begin(), frame.events.end());
  EXPECT_EQ(order, (std::vector<std::string>{"before", "message 2199", "after 2200"}));
}

TEST_F(WindowTest, PenGoesToTheTopmostVisibleWindowInItsClientCoordinates) {
  RecordingWindow menu, game;
  menu.CreateChild(frame, L"Zazi", {0, 0, 240, 320}, 1, true);
  // Both children cover the whole frame, and the one created later takes the tap.
  game.CreateChild(frame, L"", {0, 0, 240, 320}, 0, true);
  platform::headless::Tap(10, 20);
  EXPECT_EQ(game.events, (std::vector<std::string>{"down 10 20", "up 10 20"}));

  game.ShowWindow(platform::kShowMinimize);  // 6: out of sight
  platform::headless::Tap(5, 6);
  EXPECT_EQ(menu.events, (std::vector<std::string>{"down 5 6", "up 5 6"}));

  menu.MoveWindow(0, 0, 0, 0, false);  // a 0 x 0 window catches nothing
  platform::headless::Tap(7, 8);
  EXPECT_EQ(frame.events, (std::vector<std::string>{"down 7 8", "up 7 8"}));

  game.ShowWindow(platform::kShowDefault);  // 11: back again
  menu.MoveWindow(100, 50, 100, 100, false);
  // This point lies inside the menu's new place as well, yet the game gets the tap: being
  // minimized and shown again has not put it below the menu.
  platform::headless::Tap(150, 60);
  EXPECT_EQ(game.events.back(), "up 150 60");
}

TEST_F(WindowTest, TheWindowThatTookThePenDownGetsTheMovesAndTheUpOnTheScreen) {
  RecordingWindow left, right;
  left.CreateChild(frame, L"", {0, 0, 120, 320}, 1, true);
  right.CreateChild(frame, L"", {120, 0, 240, 320}, 2, true);
  // Dragged over the other window and past the screen's edges, released outside.
  platform::headless::PenDown(100, 50);
  platform::headless::PenMove(130, 60);
  // Points are clamped to the 240 x 320 screen before delivery, so 400, -30 arrives as 239, 0 and
  // -500, 9000 as 0, 319. The left window starts at 0, 0, so its client coordinates equal the
  // screen's.
  platform::headless::PenMove(400, -30);
  platform::headless::PenUp(-500, 9000);
  EXPECT_EQ(left.events, (std::vector<std::string>{"down 100 50", "move 130 60", "move 239 0", "up 0 319"}));
  EXPECT_TRUE(right.events.empty());
  EXPECT_EQ(platform::headless::TraceEvents("pen-up"), std::vector<std::string>{"0 pen-up 0 319"});

  // Once lifted, the pen goes to the window under it again.
  platform::headless::Tap(130, 60);
  // The right window starts at x 120, so screen x 130 becomes 10.
  EXPECT_EQ(right.events, (std::vector<std::string>{"down 10 60", "up 10 60"}));

  // A window gone before the up leaves it to the window under the pen.
  platform::headless::PenDown(10, 10);
  // Destroying the window must also end its hold on the pen, or the up would go to a window that
  // no longer exists.
  left.DestroyWindow();
  platform::headless::PenUp(10, 10);
  EXPECT_EQ(frame.events, std::vector<std::string>{"up 10 10"});
}

TEST_F(WindowTest, ChildCoordinatesAreRelativeToTheChild) {
  RecordingWindow child;
  child.CreateChild(frame, L"", {20, 30, 120, 130}, 3, true);
  // The child's origin is subtracted: 25 - 20 = 5 and 40 - 30 = 10.
  platform::headless::PenDown(25, 40);
  EXPECT_EQ(child.events, (std::vector<std::string>{"down 5 10"}));
}

TEST_F(WindowTest, LifeAndPlacementAreTraced) {
  // Drops the lines from SetUp, so the list below begins with the child's creation.
  platform::headless::ClearTrace();
  RecordingWindow child;
  child.CreateChild(frame, L"", {0, 0, 240, 320}, 0, true);
  child.MoveWindow(0, 0, 0, 0, false);
  child.ShowWindow(6);
  child.SetTimer(99, 50);
  child.KillTimer(99);
  EXPECT_TRUE(child.DestroyWindow());
  EXPECT_FALSE(child.DestroyWindow());
  EXPECT_FALSE(child.IsWindow());
  // Each line starts with the clock, still 0 because nothing waits here, and #0 is the id given to
  // CreateChild. The second DestroyWindow returns false and adds neither a trace line nor a
  // destroy event.
  EXPECT_EQ(TraceLines(), (std::vector<std::string>{"0 create #0", "0 move #0 0 0 0 0", "0 show #0 6",
                                                    "0 timer #0 99 50", "0 timer-kill #0 99", "0 destroy #0"}));
  EXPECT_EQ(child.events, (std::vector<std::string>{"destroy"}));
}

TEST_F(WindowTest, RefusedCreationLeavesNoWindow) {
  struct Refusing : platform::Window {
    // A result of -1 from OnCreate cancels the creation, so CreateFrame fails and the object is
    // left without a window.
    int OnCreate() override { return -1; }
  } refusing;
  EXPECT_FALSE(refusing.CreateFrame(L"No"));
  EXPECT_FALSE(refusing.IsWindow());
}

TEST_F(WindowTest, TheObjectOutlivesItsWindowAndCanCreateAnother) {
  RecordingWindow child;
  // Two rounds on one object show that DestroyWindow leaves it ready for another CreateChild, with
  // one OnDestroy for each window.
  for (int outing = 0; outing < 2; ++outing) {
    ASSERT_TRUE(child.CreateChild(frame, L"", {0, 0, 240, 320}, 0, true));
    EXPECT_TRUE(child.DestroyWindow());
  }
  EXPECT_EQ(child.events, (std::vector<std::string>{"destroy", "destroy"}));
}

}  // namespace
