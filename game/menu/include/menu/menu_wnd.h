// The front end: every screen outside an outing (title, main menu, options,
// map, credits, help) in one window driven by a 90 ms timer. The window holds
// the current screen and what the screens share; a tick and a tap go to the
// current screen, and what it asks for next is carried out here.
#pragma once

#include <cstdint>
#include <string>

#include "kqlib.h"
#include "menu/credits_screen.h"
#include "menu/help_screen.h"
#include "menu/map_screen.h"
#include "menu/menu_pictures.h"
#include "menu/menu_screen.h"
#include "menu/menu_stage.h"
#include "menu/options_screen.h"
#include "menu/outing_choice.h"
#include "menu/title_menu.h"
#include "platform/window.h"
#include "shell/frame_services.h"

// Screens (m_screen).
constexpr int32_t SCREEN_NONE = 0;
constexpr int32_t SCREEN_INTRO = 1;
constexpr int32_t SCREEN_MENU = 2;
constexpr int32_t SCREEN_OPTIONS = 3;
constexpr int32_t SCREEN_MAP_NEW = 4;
constexpr int32_t SCREEN_MAP_LOAD = 5;
constexpr int32_t SCREEN_CREDITS = 6;
constexpr int32_t SCREEN_HELP = 7;
constexpr int32_t SCREEN_BUSY = 256;  // the map's back button is running its transition

constexpr uint32_t kMenuTimerId = 10;
constexpr uint32_t kMenuTimerPeriodMs = 90;
constexpr int kMenuChildId = 31;

class CMenuWnd : public platform::Window {
 public:
  explicit CMenuWnd(FrameServices& frame);

  // The child window, the white back buffer, the settings and the timer.
  int Init(uint8_t flag);
  void OnTimer(uint32_t id) override;
  void OnLButtonDown(uint32_t flags, platform::Point point) override;
  // The timer stopped and the back buffer released: nothing shows any more.
  void ShutDown();
  const std::wstring& Directory() const { return m_stage.Directory(); }

  // The main menu back, with no entry lit, as an outing ends.
  void ShowMainMenu();
  // The options over the paused outing's last picture.
  void ShowOptionsOverlay(_KQBMP* gameScreen);

  // What shows, for those who drive the window.
  int32_t Screen() const { return m_screen; }
  // The main menu's lit entry, -1 when none.
  int LitEntry() const { return m_titleMenu.LitEntry(); }
  bool OptionsPanelShown() const { return m_screen == SCREEN_OPTIONS && m_options.PanelShown(); }
  // What the map has chosen for the next outing.
  const OutingChoice& ChosenOuting() const { return m_outingChoice; }

 private:
  MenuScreen* Current();
  void Follow(MenuRequest request);
  void Show(int32_t screen, MenuRequest why);
  void ReleaseFrontImages();
  void StartOuting(bool resume);
  void Quit();

  FrameServices& m_frame;
  MenuStage m_stage;
  MenuPictures m_pictures{m_stage};
  OutingChoice m_outingChoice;
  TitleMenuScreen m_titleMenu{m_stage, m_pictures, m_frame};
  OptionsScreen m_options{m_stage, m_pictures};
  MapScreen m_map{m_stage, m_pictures, m_outingChoice};
  CreditsScreen m_credits{m_stage, m_pictures, [this] { ReleaseFrontImages(); }};
  HelpScreen m_help{m_stage};
  int32_t m_screen = SCREEN_NONE;
};
