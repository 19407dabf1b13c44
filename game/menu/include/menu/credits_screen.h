// The credits: a scroll rising over three fading backgrounds to looped music,
// then back to the main menu or, after "Quit", the end of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "kqlib.h"
#include "menu/menu_pictures.h"
#include "menu/menu_screen.h"
#include "menu/menu_stage.h"

class CreditsScreen final : public MenuScreen {
 public:
  // `releaseFrontImages` frees the pictures of the screens the credits replace.
  CreditsScreen(MenuStage& stage, MenuPictures& pictures, std::function<void()> releaseFrontImages)
      : m_stage(stage), m_pictures(pictures), m_releaseFrontImages(std::move(releaseFrontImages)) {}

  // To the menu afterwards, or to the end of the program after "Quit".
  void Enter(MenuRequest why) override;
  MenuRequest Tick() override;
  // Cuts the credits short.
  MenuRequest Tap(platform::Point at) override;
  void Leave() override;

 private:
  // Phases (m_creditsPhase); kCreditsToMenu and kCreditsToExit are also the
  // values of m_creditsEnd.
  static constexpr int32_t kCreditsIdle = -1;
  static constexpr int32_t kCreditsFadeOut = 1;
  static constexpr int32_t kCreditsToMenu = 3;
  static constexpr int32_t kCreditsToExit = 4;
  static constexpr int32_t kCreditsPage1 = 17;
  static constexpr int32_t kCreditsPage2 = 19;
  static constexpr int32_t kCreditsPage3 = 21;

  void LoadCredits();
  void ReleaseCredits();
  void CreditsPage(_KQBMP* background, int nextPhase);
  MenuRequest CreditsReturnToMenu();

  MenuStage& m_stage;
  MenuPictures& m_pictures;
  std::function<void()> m_releaseFrontImages;
  int32_t m_creditsEnd = 0;
  int32_t m_creditsBase = 0;
  int32_t m_creditsTick = 0;
  int32_t m_creditsPhase = kCreditsIdle;
  _KQBMP m_creditsScroll;
  _KQBMP m_creditsBack1;
  _KQBMP m_creditsBack2;
  _KQBMP m_creditsBack3;
};
