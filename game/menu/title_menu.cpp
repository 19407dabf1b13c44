#include "menu/menu_wnd.h"

platform::Rect g_menuRect[6] = {
    {142, 77, 236, 98}, {142, 102, 236, 123}, {142, 128, 236, 149},
    {142, 153, 236, 174}, {142, 177, 236, 198}, {142, 202, 236, 223},
};

int CMenuWnd::PlayIntro() { return 1; }
void CMenuWnd::OnMainMenuTap(int, int) {}
int CMenuWnd::LoadMenuImages() { return 1; }
int CMenuWnd::ReleaseFrontImages() { return 1; }
void CMenuWnd::ShowMainMenu() {}
