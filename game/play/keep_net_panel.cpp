// The keep-net panel: the strip of catches and its scrolling.
#include "play/game_wnd.h"

void CGameWnd::ShowKeepNet() {}
void CGameWnd::OnKeepNetTap(int x, int y) {}
void CGameWnd::DrawKeepNetWindow(int sourceX) {}
