// The main frame: owner of the game window, the front end and the display for
// the whole run, and the switchboard between the two windows.
#pragma once

#include <cstdint>

#include "kqlib.h"
#include "platform/window.h"
#include "play/game_wnd.h"
#include "play/save_data.h"
#include "shell/frame_services.h"
#include "shell/messages.h"

class CMenuWnd;

class CMainFrame : public platform::FrameWindow, public FrameServices {
 public:
  static constexpr uint32_t kFrameResourceId = 128;

  CMainFrame();
  ~CMainFrame() override;

  // Creates the frame window from its resources (title "Tidewick").
  bool LoadFrame(uint32_t resourceId);

  // Mediation operations called by the front end.
  int NewGame(int scene, int hour) override;
  bool ReadSave() override;
  int LoadGame(int scene, int hour) override;
  void CloseOptions() override;

  CKQLib* GetDisplay() override { return &m_display; }
  CMenuWnd* GetMenu() { return m_menu; }
  CGameWnd* GetGame() { return &m_game; }

  int OnCreate() override;
  void OnActivate(uint32_t state, platform::Window* other, bool minimized) override;
  void OnSetFocus(platform::Window* previous) override;
  void OnKillFocus(platform::Window* next) override;
  void OnKeyDown(uint32_t key) override;
  intptr_t OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

 private:
  intptr_t OnReturnToMenu();
  intptr_t OnShowOptions();
  intptr_t OnExitProgram();
  void BringToFront();

  _KQPALETTE* m_savedPalette = nullptr;
  CGameWnd m_game{*this};
  // The save the front end read for a resume, until the outing starts from it.
  SavedOuting m_save;
  CMenuWnd* m_menu = nullptr;
  CKQLib m_display;
};

// The application's main window as the frame (null before start-up).
CMainFrame* GetMainFrame();
