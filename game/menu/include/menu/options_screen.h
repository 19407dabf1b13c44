// The options panel: slides in from the right over the main menu or over a
// paused outing; changes take effect at once and reach "Config.cfg" with OK.
#pragma once

#include <cstdint>

#include "kqlib.h"
#include "menu/menu_pictures.h"
#include "menu/menu_screen.h"
#include "menu/menu_stage.h"

class OptionsScreen final : public MenuScreen {
 public:
  OptionsScreen(MenuStage& stage, MenuPictures& pictures) : m_stage(stage), m_pictures(pictures) {}

  // Over the main menu.
  void Enter(MenuRequest why) override;
  // Over `gameScreen`, the paused outing as it was last drawn.
  void EnterOverOuting(_KQBMP* gameScreen);
  MenuRequest Tick() override;
  MenuRequest Tap(platform::Point at) override;
  void Leave() override;

  // Taps reach the panel only while it stands still.
  bool PanelShown() const { return m_optPhase == kShown; }
  void ReleaseImages();

 private:
  static constexpr int32_t kClosed = -1;
  static constexpr int32_t kSlidingIn = 1;
  static constexpr int32_t kShown = 100;
  static constexpr int32_t kSlidingOut = 2;

  enum class Opener { kMenu, kOuting };

  void SlideIn(Opener from);
  void OnOptionsTap(int x, int y);
  void DrawOptions(_KQBMP* dst, int x, int y);
  void StepBrightness(bool up);
  void StepVolume(bool up);
  // OK: the settings written, the menu's pictures read afresh, the panel sliding out.
  void ConfirmOptions();
  void RedrawOptions();
  // m_optUnder as the main menu with no entry lit, in the brightness now set.
  void RebuildMenuUnderOptions();
  void PressOptionsButton(_KQBMP* look, int x, int y);

  MenuStage& m_stage;
  MenuPictures& m_pictures;
  Opener m_optFrom = Opener::kMenu;
  int32_t m_optPhase = kClosed;
  int32_t m_tick = 0;
  _KQBMP m_optPanel;
  _KQBMP m_optUnder;
  _KQBMP m_optOkDown;
  _KQBMP m_optSpeed[4];
  _KQBMP m_optKnob;
  _KQBMP m_optMinus;
  _KQBMP m_optPlus;
  _KQBMP m_optCheck;
};
