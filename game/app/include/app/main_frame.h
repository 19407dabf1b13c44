// The main frame: owner of the game window, the front end and the display for
// the whole run, and the switchboard between the two windows.
#pragma once

#include <cstdint>

#include "app/outing_desk.h"
#include "kqlib.h"
#include "platform/window.h"
#include "play/game_wnd.h"
#include "shell/messages.h"

class CMenuWnd;

class CMainFrame : public platform::FrameWindow {
 public:
  static constexpr uint32_t kFrameResourceId = 128;

  CMainFrame();
  ~CMainFrame() override;

  // Creates the frame window from its resources (title "Tidewick").
  bool LoadFrame(uint32_t resourceId);

  // What both windows may ask of the frame.
  OutingDesk& Desk() { return m_desk; }
  CKQLib* GetDisplay() { return m_desk.GetDisplay(); }
  CMenuWnd* GetMenu() { return m_menu; }
  CGameWnd* GetGame() { return &m_desk.Game(); }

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

  OutingDesk m_desk;
  CMenuWnd* m_menu = nullptr;
};

// The application's main window as the frame (null before start-up).
CMainFrame* GetMainFrame();
