// The save file and the keep net's lifetime.
#include "play/game_wnd.h"

int CGameWnd::HasSaveFile() { return 0; }
int CGameWnd::SaveGame() { return 0; }
int CGameWnd::LoadGame(int scene, int hour) { return 0; }
void CGameWnd::FreeKeepNet() {}
