/*
 * Passes the front end's requests to the game window, holding the save between ReadSave and
 * LoadGame and the outing's palette between PauseForOptions and CloseOptions.
 */
#include "app/outing_desk.h"

int OutingDesk::NewGame(int scene, int hour) { return m_game.StartGame(scene, hour); }

bool OutingDesk::ReadSave() {
  m_save = m_game.ReadSave();
  // A save with any other problem still counts as present.
  return m_save.problem != SaveProblem::kMissing;
}

int OutingDesk::LoadGame(int scene, int hour) {
  const int started = m_game.LoadGame(m_save, scene, hour);
  m_save = SavedOuting{};
  return started;
}

_KQBMP* OutingDesk::PauseForOptions(const std::wstring& palette) {
  CKQLib* display = GetDisplay();
  m_savedPalette = display->GetCurPalette();
  display->SetPalette(palette.c_str());
  return m_game.Suspend();
}

void OutingDesk::CloseOptions() {
  if (m_frontEnd) m_frontEnd->MoveWindow(0, 0, 0, 0, false);
  _KQPALETTE* overlayPalette = GetDisplay()->SetPalette(m_savedPalette);
  // If both are the same palette, it is in use again and must not be released.
  if (overlayPalette != m_savedPalette) KQReleasePalette(overlayPalette);
  m_game.Resume();
}
