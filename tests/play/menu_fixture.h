// A game window dressed with plain coloured pictures of the sizes the in-game
// menu and the keep net are drawn with, so that a pixel of the composed screen
// tells which picture lies there.
#pragma once

#include <cstdint>
#include <vector>

#include "play_fixture.h"
#include "platform/window.h"

namespace menu_colours {
constexpr uint16_t kScene = 0x4208;
constexpr uint16_t kPanel = 0x7BEF;
constexpr uint16_t kPanelKey = 0xF800;
constexpr uint16_t kTitle = 0x0400;
constexpr uint16_t kBackdrop = 0x8010;
constexpr uint16_t kNetScreen = 0x2104;
// Digit d is drawn in its own colour, so a number on screen can be read back.
constexpr uint16_t Digit(int d) { return static_cast<uint16_t>(0xE000 + d); }
constexpr uint16_t kLabel = 0x07E0;
// Bait icons [bait][small], float icons [float][small], fish [species][size class].
constexpr uint16_t BaitIcon(int bait, int small) { return static_cast<uint16_t>(0x1000 + bait * 0x100 + small); }
constexpr uint16_t FloatIcon(int kind, int small) { return static_cast<uint16_t>(0x2000 + kind * 0x100 + small); }
constexpr uint16_t Fish(int species, int sizeClass) {
  return static_cast<uint16_t>(0x6000 + species * 0x800 + sizeClass * 0x40);
}
}  // namespace menu_colours

// The frame as the game window sees it: the application's main window, which
// receives the window's messages.
class RecordingFrame : public platform::FrameWindow {
 public:
  intptr_t OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override {
    messages.push_back(message);
    return 0;
  }
  std::vector<uint32_t> messages;
};

class TestApplication : public platform::Application {
 public:
  bool InitInstance() override { return true; }
};

class MenuTest : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    frame_.CreateFrame(L"Tidewick");
    app_.m_pMainWnd = &frame_;
    display_.KQInit(&frame_, nullptr);
    PlayTest::frame_.display = &display_;
    using namespace menu_colours;
    Solid(Pictures().m_back, 240, 320, kScene);
    Solid(Pictures().m_saved, 240, 320, 0);
    // The panel's shaped left edge is transparent, as the artwork makes it.
    Solid(Pictures().m_choice, 100, 320, kPanel);
    CKQBitmapProc::FillBitmap(&Pictures().m_choice, 0, 0, 4, 320, kPanelKey);
    for (int bait = 0; bait < 4; ++bait) {
      Solid(Pictures().m_baitIcon[bait][0], 8, 8, BaitIcon(bait, 0));
      Solid(Pictures().m_baitIcon[bait][1], 8, 8, BaitIcon(bait, 1));
    }
    for (int kind = 0; kind < 2; ++kind) {
      Solid(Pictures().m_floatIcon[kind][0], 8, 8, FloatIcon(kind, 0));
      Solid(Pictures().m_floatIcon[kind][1], 8, 8, FloatIcon(kind, 1));
    }
    Solid(Pictures().m_titleBait, 71, 22, kTitle);
    Solid(Pictures().m_titleFloat, 71, 22, kTitle);
    Solid(Pictures().m_titleSave, 71, 22, kTitle);
    Solid(Pictures().m_bgBait, 70, 160, kBackdrop);
    Solid(Pictures().m_bgFloat, 70, 115, kBackdrop);
    Solid(Pictures().m_titleNet, 240, 320, kNetScreen);
    for (int digit = 0; digit < 10; ++digit) Solid(Pictures().m_digit[digit], 6, 10, Digit(digit));
    for (int species = 0; species < 3; ++species) {
      Solid(Pictures().m_labelSpecies[species], 54, 18, kLabel);
      for (int frame = 0; frame < 3; ++frame) {
        for (int size = 0; size < 5; ++size) Solid(Pictures().m_fishPic[species][frame][size], 100, 160, Fish(species, size));
      }
    }
  }

  void TearDown() override {
    game_->Rules().FreeKeepNet();
    if (game_->IsWindow()) game_->DestroyWindow();
    display_.KQFini();
    frame_.DestroyWindow();
    app_.m_pMainWnd = nullptr;
    PlayTest::TearDown();
  }

  // The game window as a live child of the frame, as an outing has it.
  void CreateGameWindow() {
    game_->CreateChild(frame_, L"", frame_.ClientRect(), 0, true);
    game_->SetTimer(kPlayTimerId, kPlayTimerPeriodMs);
    platform::headless::ClearTrace();
  }

  static void Solid(_KQBMP& bmp, uint32_t width, uint32_t height, uint16_t colour) {
    CKQBitmapProc::CreateBlankBitmap(&bmp, width, height, 16, 6);
    CKQBitmapProc::FillBitmap(&bmp, 0, 0, width, height, colour);
  }

  static uint16_t Pixel(const _KQBMP& bmp, int x, int y) {
    return reinterpret_cast<const uint16_t*>(bmp.pBits)[y * static_cast<int>(bmp.dwWidth) + x];
  }

  void Tap(int x, int y) { game_->OnMenuTap(x, y); }

  // The menu closed again from whatever it shows.
  void ResetMenu() {
    if (game_->MenuState() == kMenuKeepNet) Tap(110, 300);
    if (game_->MenuState() != kMenuClosed) Tap(220, 10);
  }

  // Frames presented since the trace was last cleared, which then starts afresh.
  static size_t TakePresents() {
    const size_t count = platform::headless::TraceEvents("present").size();
    platform::headless::ClearTrace();
    return count;
  }

  // Catches of the three species in turn, all of one length.
  void FillKeepNet(int count, int length = 25) {
    for (int i = 0; i < count; ++i) game_->Rules().AddToKeepNet(length, i % 3);
  }

  TestApplication app_;
  RecordingFrame frame_;
  CKQLib display_;
};
