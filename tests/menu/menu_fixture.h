// The program started headless in an empty, private program directory: the
// real frame and front end, driven tick by tick and tap by tap, with the trace
// to look at. Pictures a test needs are written into the directory first.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/main_frame.h"
#include "menu/main_menu_layout.h"
#include "settings/settings.h"
#include "menu/menu_wnd.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "temp_dir.h"
#include "trace_fields.h"
#include "tw_image.h"

using tidewick::test::Sounds;
using tidewick::test::TraceFields;

class FrontEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_settings = Settings{};
    platform::RuntimeOptions options;
    options.backend = platform::BackendKind::kHeadless;
    options.programDir = platform::FromUtf8(dir_.Slashed());
    ASSERT_TRUE(platform::Start(options));
  }

  void TearDown() override {
    if (launched_) theApp.ExitInstance();
    platform::Shutdown();
  }

  // The application's start-up: frame, display, front end.
  void Launch() {
    ASSERT_TRUE(theApp.InitInstance());
    launched_ = true;
    frame_ = GetMainFrame();
    menu_ = frame_->GetMenu();
    ASSERT_NE(menu_, nullptr);
  }

  // Start-up and the title sequence; the main menu is shown, the trace is empty.
  void LaunchToMainMenu() {
    Launch();
    Tick();
    ASSERT_EQ(menu_->Screen(), SCREEN_MENU);
    platform::headless::ClearTrace();
  }

  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) menu_->OnTimer(kMenuTimerId);
  }
  void Tap(int x, int y) { menu_->OnLButtonDown(platform::kPenButtonDown, {x, y}); }
  // Two taps: light a main-menu entry, then carry it out.
  void ChooseEntry(int entry) {
    const platform::Rect& rect = g_menuRect[entry];
    Tap(rect.left, rect.top);
    Tap(rect.left, rect.top);
  }

  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<uint8_t> ReadBytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // A raw 16-bit picture of one colour.
  void WriteImage(const std::string& name, uint32_t width, uint32_t height, uint16_t colour) const {
    WriteBytes(name, assetio::EncodeTwImage({width, height, 16, std::vector<uint16_t>(size_t{width} * height, colour)}));
  }

  static uint16_t Shown(int x, int y) { return platform::headless::DisplayPixels()[y * 240 + x]; }

  tidewick::test::TempDir dir_{"menu-test"};
  bool launched_ = false;
  CMainFrame* frame_ = nullptr;
  CMenuWnd* menu_ = nullptr;
};
