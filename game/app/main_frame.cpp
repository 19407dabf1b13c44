#include "app/main_frame.h"

#include "menu/menu_wnd.h"
#include "platform/system.h"

namespace {

constexpr uint32_t kErrorBit = 0x10000000;

}  // namespace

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
  m_menu = new CMenuWnd(*this);
  return 0;
}

void CMainFrame::BringToFront() {
  SetForegroundWindow();
  CKQLib::KQFullScr(this, 0);
}

void CMainFrame::OnActivate(uint32_t state, platform::Window* other, bool minimized) {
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
  if (key == platform::kKeyEscape) m_game.OnMenuKey();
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
  m_savedPalette = m_display.GetCurPalette();
  const std::wstring palette = (m_menu ? m_menu->Directory() : std::wstring()) + L"option.shp";
  m_display.SetPalette(palette.c_str());
  _KQBMP* screen = m_game.Suspend();
  if (m_menu) {
    m_menu->ShowOptionsOverlay(screen);
    m_menu->MoveWindow(0, 0, 240, 320, false);
  }
  return 0;
}

void CMainFrame::CloseOptions() {
  if (m_menu) m_menu->MoveWindow(0, 0, 0, 0, false);
  _KQPALETTE* overlayPalette = m_display.SetPalette(m_savedPalette);
  if (overlayPalette != m_savedPalette) KQReleasePalette(overlayPalette);
  m_game.Resume();
}

intptr_t CMainFrame::OnExitProgram() {
  if (m_menu) {
    m_menu->ShowWindow(platform::kShowHide);
    m_menu->DestroyWindow();
    delete m_menu;
    m_menu = nullptr;
  }
  if (m_display.KQFini() & kErrorBit) platform::MessageBoxW(L"KQFini Error!");
  // An orderly end in place of terminating the process: it never returns to the sender.
  platform::ExitProgram(0xFFFFFFFF);
}

int CMainFrame::NewGame(int scene, int hour) { return m_game.StartGame(scene, hour); }

bool CMainFrame::ReadSave() {
  m_save = m_game.ReadSave();
  return m_save.problem != SaveProblem::kMissing;
}

int CMainFrame::LoadGame(int scene, int hour) {
  const int started = m_game.LoadGame(m_save, scene, hour);
  m_save = SavedOuting{};
  return started;
}
