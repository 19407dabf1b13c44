// A game window without its window: the headless backend started in an empty
// program directory, a real back buffer, and the trace to look at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kqlib.h"
#include "outing_fixture.h"
#include "play/game_wnd.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/system.h"
#include "no_frame.h"
#include "temp_dir.h"
#include "trace_fields.h"

using tidewick::test::NoFrame;
using tidewick::test::Sounds;

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::RuntimeOptions options;
    options.backend = platform::BackendKind::kHeadless;
    options.programDir = platform::FromUtf8(dir_.Slashed());
    ASSERT_TRUE(platform::Start(options));
    game_ = std::make_unique<CGameWnd>(frame_);
    CKQBitmapProc::CreateBlankBitmap(&Pictures().m_back, 240, 320, 16, 6);
    game_->NewCast();
    platform::headless::ClearTrace();
  }

  NoFrame frame_;

  void TearDown() override {
    game_.reset();
    platform::Shutdown();
  }

  OutingPictures& Pictures() { return game_->Pictures(); }
  const OutingState& Rules() const { return game_->Rules().State(); }
  // The window's outing set up in this situation.
  void PlayFrom(OutingState start) { game_->Rules() = Outing(std::move(start)); }
  // The outing's rules changed as a test's situation needs, everything else kept.
  template <class Edit>
  void Change(Edit edit) {
    OutingState state = Rules();
    edit(state);
    PlayFrom(std::move(state));
  }

  void PenDown(int x, int y) { game_->OnLButtonDown(platform::kPenButtonDown, {x, y}); }
  void PenMove(int x, int y) { game_->OnMouseMove(platform::kPenButtonDown, {x, y}); }
  void PenUp(int x, int y) { game_->OnLButtonUp(0, {x, y}); }
  void Tick() { game_->OnTimer(kPlayTimerId); }

  // The sounds played so far without the ambient ones, which come at random.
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
