// What the front end asks of the frame, carried out on the game window that
// the desk owns: a new outing, a resume from the save read once, and the
// outing paused under the options and let go on again.
#pragma once

#include <string>

#include "app/display_owner.h"
#include "kqlib.h"
#include "platform/window.h"
#include "play/game_wnd.h"
#include "play/save_data.h"

class OutingDesk final : public DisplayOwner {
 public:
  OutingDesk() = default;
  OutingDesk(const OutingDesk&) = delete;
  OutingDesk& operator=(const OutingDesk&) = delete;

  int NewGame(int scene, int hour) override;
  bool ReadSave() override;
  int LoadGame(int scene, int hour) override;
  void CloseOptions() override;

  // The front end's window, hidden again as the options close over an outing.
  void SetFrontEnd(platform::Window* frontEnd) { m_frontEnd = frontEnd; }
  // The outing paused and the options' palette (the file `palette`) set; the
  // outing's last picture, for the options to slide over.
  _KQBMP* PauseForOptions(const std::wstring& palette);
  CGameWnd& Game() { return m_game; }

 private:
  CGameWnd m_game{*this};
  // The save the front end read for a resume, until the outing starts from it.
  SavedOuting m_save;
  _KQPALETTE* m_savedPalette = nullptr;
  platform::Window* m_frontEnd = nullptr;
};
