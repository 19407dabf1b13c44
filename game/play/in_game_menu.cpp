// The in-game menu, its bait and float panels, and the options overlay.
#include "play/game_wnd.h"

void CGameWnd::OpenMenu() {}
void CGameWnd::OnMenuTap(int x, int y) {}
void CGameWnd::DrawMenu() {}
void CGameWnd::DrawBaitPanel() {}
void CGameWnd::DrawFloatPanel() {}
_KQBMP* CGameWnd::Suspend() { return &m_saved; }
int CGameWnd::Resume() { return 1; }
int CGameWnd::EndOuting() { return 1; }
