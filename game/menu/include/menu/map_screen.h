// The map on which an outing is chosen: four fishing spots, four times of day,
// the start button and the back button, over animated water.
#pragma once

#include <cstdint>

#include "kqlib.h"
#include "menu/menu_pictures.h"
#include "menu/menu_screen.h"
#include "menu/menu_stage.h"
#include "menu/outing_choice.h"

class MapScreen final : public MenuScreen {
 public:
  MapScreen(MenuStage& stage, MenuPictures& pictures, OutingChoice& choice)
      : m_stage(stage), m_pictures(pictures), m_outingChoice(choice) {}

  // For a new outing or for resuming the saved one, by `why`; the menu breaks
  // up and the map forms out of it.
  void Enter(MenuRequest why) override;
  MenuRequest Tick() override;
  MenuRequest Tap(platform::Point at) override;
  void Leave() override {}

  // The mosaic from the map back into the main menu, as its back button asks.
  void ReturnToMenuFromMap();

 private:
  MenuRequest OnMapTap(int x, int y);
  void LoadMapImages();
  void AdvanceWave(int region);
  void DrawMapOverlay();
  MenuRequest StartButtonStep();
  void ReleaseMapImages();

  MenuStage& m_stage;
  MenuPictures& m_pictures;
  OutingChoice& m_outingChoice;
  bool m_resume = false;
  int32_t m_tick = 0;
  uint8_t m_goStep = 0;
  uint8_t m_ambientGap = 0;
  int32_t m_markBlink = 0;
  int32_t m_waveDir[2] = {0, 0};
  int32_t m_waveFrame[2] = {0, 0};
  _KQBMP m_mapBase;
  _KQBMP m_water2;
  _KQBMP m_water3;
  _KQBMP m_mapHeadNew;
  _KQBMP m_mapHeadLoad;
  _KQBMP m_mark;
  _KQBMP m_panelUp;
  _KQBMP m_panelDown;
  _KQBMP m_backUp;
  _KQBMP m_backDown;
};
