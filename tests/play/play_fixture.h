// A game window without its window: the headless backend started in an empty
// program directory, a real back buffer, and the trace to look at.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kqlib.h"
#include "play/game_wnd.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/system.h"

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() / ("play-test-" + std::to_string(::getpid()) + "-" +
                                                     test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(dir_);
    platform::RuntimeOptions options;
    options.backend = platform::BackendKind::kHeadless;
    options.programDir = dir_.wstring() + L"/";
    ASSERT_TRUE(platform::Start(options));
    game_ = std::make_unique<CGameWnd>();
    CKQBitmapProc::CreateBlankBitmap(&game_->m_back, 240, 320, 16, 6);
    game_->NewCast();
    platform::headless::ClearTrace();
  }

  void TearDown() override {
    game_.reset();
    platform::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // The float in the water with a fish that will not bite for a while, or
  // one just hooked.
  void PutFloatInWater(int32_t state, int x = 240, int y = 200) {
    game_->m_state = state;
    game_->m_fish = FishRecord{1, 30, 17, 100, state == kStateHooked ? 0 : 200, 5, 0, 0, x, y, 1};
    game_->m_animStep = 0;
  }

  void PenDown(int x, int y) { game_->OnLButtonDown(platform::kPenButtonDown, {x, y}); }
  void PenMove(int x, int y) { game_->OnMouseMove(platform::kPenButtonDown, {x, y}); }
  void PenUp(int x, int y) { game_->OnLButtonUp(0, {x, y}); }
  void Tick() { game_->OnTimer(kPlayTimerId); }

  // File names of the sounds played so far ("-" for a stop).
  static std::vector<std::string> Sounds() {
    std::vector<std::string> names;
    for (const std::string& line : platform::headless::TraceEvents("sound")) {
      const size_t first = line.find(' ');
      const size_t second = line.find(' ', first + 1);
      const size_t third = line.find(' ', second + 1);
      names.push_back(line.substr(second + 1, third - second - 1));
    }
    return names;
  }

  // The same without the ambient sounds, which come at random.
  static std::vector<std::string> GameSounds() {
    std::vector<std::string> names;
    for (const std::string& name : Sounds()) {
      const bool ambient = name.size() == 6 && name[0] == 'e' && name.substr(2) == ".shw";
      if (!ambient) names.push_back(name);
    }
    return names;
  }

  std::filesystem::path dir_;
  std::unique_ptr<CGameWnd> game_;
};
