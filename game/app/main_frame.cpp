#include "app/main_frame.h"

#include "menu/menu_wnd.h"
#include "platform/system.h"

// The cast is unchecked and relies on the main window being this frame; null stays null.
CMainFrame* GetMainFrame() { return static_cast<CMainFrame*>(platform::GetMainWnd()); }

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() {
  delete m_menu;
  m_menu = nullptr;
}

bool CMainFrame::LoadFrame(uint32_t resourceId) {
  // The one frame resource holds the program's name as its title. Our windows
  // paint no background of their own, so no window class needs replacing.
  if (resourceId != kFrameResourceId) return false;
  return CreateFrame(L"Tidewick");
}

int CMainFrame::OnCreate() {
  if (platform::FrameWindow::OnCreate() == -1) return -1;
  m_menu = new CMenuWnd(m_desk);
  m_desk.SetFrontEnd(m_menu);
  return 0;
}

void CMainFrame::BringToFront() {
  SetForegroundWindow();
  CKQLib::KQFullScr(this, 0);
}

void CMainFrame::OnActivate(uint32_t state, platform::Window* other, bool minimized) {
  // On losing activation the frame takes the foreground back at once and does not tell the base
  // class.
  if (state == platform::kInactive) {
    BringToFront();
    return;
  }
  if (state == platform::kActive) BringToFront();
  if (minimized) BringToFront();
  platform::FrameWindow::OnActivate(state, other, minimized);
}

// Passing the focus on to a child is left out on purpose.
void CMainFrame::OnSetFocus(platform::Window*) {}

void CMainFrame::OnKillFocus(platform::Window*) { BringToFront(); }

void CMainFrame::OnKeyDown(uint32_t key) {
  if (key == platform::kKeyEscape) m_desk.Game().OnMenuKey();
}

intptr_t CMainFrame::OnMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case UM_RETURN_TO_MENU: return OnReturnToMenu();
    case UM_SHOW_OPTIONS: return OnShowOptions();
    case UM_EXIT_PROGRAM: return OnExitProgram();
    default: return platform::FrameWindow::OnMessage(message, wParam, lParam);
  }
}

intptr_t CMainFrame::OnReturnToMenu() {
  if (m_menu) m_menu->ShowMainMenu();
  return 0;
}

intptr_t CMainFrame::OnShowOptions() {
  const std::wstring palette = (m_menu ? m_menu->Directory() : std::wstring()) + L"option.shp";
  _KQBMP* screen = m_desk.PauseForOptions(palette);
  if (m_menu) {
    m_menu->ShowOptionsOverlay(screen);
    m_menu->MoveWindow(0, 0, 240, 320, false);
  }
  return 0;
}

intptr_t CMainFrame::OnExitProgram() {
  if (m_menu) {
    m_menu->ShowWindow(platform::kShowHide);
    m_menu->DestroyWindow();
    delete m_menu;
    m_menu = nullptr;
    m_desk.SetFrontEnd(nullptr);
  }
  if (KQFailed(GetDisplay()->KQFini())) platform::MessageBoxW(L"KQFini Error!");
  // An orderly end in place of terminating the process: it never returns to the sender.
  platform::ExitProgram(0xFFFFFFFF);
}
