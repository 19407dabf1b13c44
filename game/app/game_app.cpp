#include "app/game_app.h"

#include "app/main_frame.h"
#include "menu/menu_wnd.h"
#include "platform/system.h"

CGameApp theApp;

bool CGameApp::InitInstance() {
  SetRegistryKey(L"Local AppWizard-Generated Applications");
  auto* frame = new CMainFrame;
  m_pMainWnd = frame;
  frame->LoadFrame(CMainFrame::kFrameResourceId);
  // With no palette named, the result is a notice; the front end sets its own palettes.
  frame->GetDisplay()->KQInit(frame, nullptr);
  frame->ShowWindow(m_nCmdShow);
  frame->UpdateWindow();
  if (CMenuWnd* menu = frame->GetMenu(); !menu || menu->Init(1) == 0) {
    platform::MessageBoxW(L"Start Game Error!");
  }
  return true;
}

void CGameApp::ExitInstance() {
  auto* frame = static_cast<CMainFrame*>(m_pMainWnd);
  m_pMainWnd = nullptr;
  if (!frame) return;
  CKQLib* display = frame->GetDisplay();
  display->KQFini();
  display->ReleaseCurPalette();
  delete frame;
}
