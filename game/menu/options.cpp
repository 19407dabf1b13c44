#include "menu/menu_wnd.h"

void CMenuWnd::ShowOptionsOverlay(_KQBMP*) {}
void CMenuWnd::OptionsTick() {}
void CMenuWnd::OnOptionsTap(int, int) {}
