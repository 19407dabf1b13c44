// The two help pages, each shown until the next tap.
#pragma once

#include <cstdint>

#include "kqlib.h"
#include "menu/menu_screen.h"
#include "menu/menu_stage.h"

class HelpScreen final : public MenuScreen {
 public:
  explicit HelpScreen(MenuStage& stage) : m_stage(stage) {}

  void Enter(MenuRequest why) override;
  MenuRequest Tick() override;
  MenuRequest Tap(platform::Point at) override;
  void Leave() override;

 private:
  void LoadHelp();
  void ReleaseHelp();

  // Kept by reference, so the stage must outlive this screen.
  MenuStage& m_stage;
  // The page on show, 0 or 1, and -1 outside a visit.
  int16_t m_helpPage = -1;
  _KQBMP m_helpMain;
  _KQBMP m_helpSub;
};
