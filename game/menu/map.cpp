#include "menu/menu_wnd.h"

void CMenuWnd::MapTick() {}
void CMenuWnd::OnMapTap(int, int) {}
