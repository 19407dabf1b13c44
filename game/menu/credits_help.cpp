#include "menu/menu_wnd.h"

void CMenuWnd::CreditsTick() {}
void CMenuWnd::OnCreditsTap() {}
void CMenuWnd::HelpTick() {}
void CMenuWnd::OnHelpTap() {}
