// The title sequence, played at the first tick, then the main menu: an entry
// is lit by the first tap and carried out by the second.
#pragma once

#include <cstdint>

#include "menu/menu_pictures.h"
#include "menu/menu_screen.h"
#include "menu/menu_stage.h"
#include "shell/frame_services.h"

class TitleMenuScreen final : public MenuScreen {
 public:
  TitleMenuScreen(MenuStage& stage, MenuPictures& pictures, FrameServices& frame)
      : m_stage(stage), m_pictures(pictures), m_frame(frame) {}

  void Enter(MenuRequest why) override;
  MenuRequest Tick() override;
  MenuRequest Tap(platform::Point at) override;
  void Leave() override;

  // The menu drawn afresh with no entry lit, as an outing ends.
  void ShowAfresh();
  // -1 when none.
  int LitEntry() const { return m_menuSel; }

 private:
  void PlayIntro();
  MenuRequest OnMainMenuTap(int x, int y);

  MenuStage& m_stage;
  MenuPictures& m_pictures;
  FrameServices& m_frame;
  bool m_introPlayed = false;
  int32_t m_menuSel = -1;
};
