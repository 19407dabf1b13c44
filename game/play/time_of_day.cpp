// Time of day: lighting, clock face, clock advance and ambient sounds.
#include "play/game_wnd.h"

void CGameWnd::ApplyLighting() {}
void CGameWnd::DrawClockFace() {}
void CGameWnd::AdvanceClock() {}
void CGameWnd::PlayAmbientSound() {}
