// A game window without its window: the headless backend started in an empty
// program directory, a real back buffer, and the trace to look at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kqlib.h"
#include "play/game_wnd.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/system.h"
#include "temp_dir.h"
#include "trace_fields.h"

using tidewick::test::Sounds;

// No frame around the window: no display to draw on, nothing to hand over to.
class NoFrame : public FrameServices {
 public:
  CKQLib* GetDisplay() override { return nullptr; }
  int NewGame(int, int) override { return 0; }
  bool ReadSave() override { return false; }
  int LoadGame(int, int) override { return 0; }
  void CloseOptions() override {}
};

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::RuntimeOptions options;
    options.backend = platform::BackendKind::kHeadless;
    options.programDir = platform::FromUtf8(dir_.Slashed());
    ASSERT_TRUE(platform::Start(options));
    game_ = std::make_unique<CGameWnd>(frame_);
    CKQBitmapProc::CreateBlankBitmap(&game_->m_back, 240, 320, 16, 6);
    game_->NewCast();
    platform::headless::ClearTrace();
  }

  NoFrame frame_;

  void TearDown() override {
    game_.reset();
    platform::Shutdown();
  }

  // The float in the water with a fish that will not bite for a while, or
  // one just hooked.
  void PutFloatInWater(int32_t state, int x = 240, int y = 200) {
    game_->m_state = state;
    game_->m_fish = FishRecord{.species = 1,
                               .length = 30,
                               .power = 17,
                               .stamina = 100,
                               .counter = state == kStateHooked ? 0 : 200,
                               .dir = 5,
                               .x = x,
                               .y = y,
                               .active = 1};
    game_->m_animStep = 0;
  }

  void PenDown(int x, int y) { game_->OnLButtonDown(platform::kPenButtonDown, {x, y}); }
  void PenMove(int x, int y) { game_->OnMouseMove(platform::kPenButtonDown, {x, y}); }
  void PenUp(int x, int y) { game_->OnLButtonUp(0, {x, y}); }
  void Tick() { game_->OnTimer(kPlayTimerId); }

  // The same without the ambient sounds, which come at random.
  static std::vector<std::string> GameSounds() {
    std::vector<std::string> names;
    for (const std::string& name : Sounds()) {
      const bool ambient = name.size() == 6 && name[0] == 'e' && name.substr(2) == ".shw";
      if (!ambient) names.push_back(name);
    }
    return names;
  }

  tidewick::test::TempDir dir_{"play-test"};
  std::unique_ptr<CGameWnd> game_;
};
