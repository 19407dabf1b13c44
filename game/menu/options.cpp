// The options panel: slides in from the right over the main menu or over a
// paused outing; changes take effect at once and reach "Config.cfg" with OK.
#include "menu/menu_wnd.h"

#include "menu/options_layout.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "shell/frame_services.h"
#include "shell/sprite_drawing.h"

namespace {

using namespace options_layout;

constexpr int kSpeedLabelX[4] = {29, 70, 113, 155};

constexpr int kBrightnessStep = 20;

}  // namespace

void CMenuWnd::OpenOptionsFromMenu() {
  if (!HoldsPixels(m_optUnder)) CKQBitmapProc::CreateBlankBitmap(&m_optUnder, 240, 320, 16, 6);
  DrawAt(&m_optUnder, 0, 0, m_pBack);
  // Loading a palette file does not release the palette it replaces, and from
  // the menu nobody else holds that one.
  _KQPALETTE* previous = m_pLib->GetCurPalette();
  if (m_pLib->SetPalette(FilePath(L"option.shp").c_str()) != 0 && m_pLib->GetCurPalette() != previous) {
    KQReleasePalette(previous);
  }
  LoadAs16BitCopy(&m_optPanel, L"ob01.shk", 1, 0x001F);
  m_tick = 0;
  PlayEffectFile(L"mncopt.shw");
  m_screen = SCREEN_OPTIONS;
  m_optFrom = kOptionsFromMenu;
  m_optPhase = kOptionsSlidingIn;
}

void CMenuWnd::ShowOptionsOverlay(_KQBMP* gameScreen) {
  if (!HoldsPixels(m_optUnder)) CKQBitmapProc::CreateBlankBitmap(&m_optUnder, 240, 320, 16, 6);
  DrawAt(&m_optUnder, 0, 0, gameScreen);
  LoadAs16BitCopy(&m_optPanel, L"ob01.shk", 1, 0x001F);
  m_tick = 0;
  PlayEffectFile(L"mncopt.shw");
  m_screen = SCREEN_OPTIONS;
  m_optFrom = kOptionsFromGame;
  m_optPhase = kOptionsSlidingIn;
  m_menuSel = -1;
  DrawAt(m_pBack, 0, 0, gameScreen);
  SetTimer(kMenuTimerId, kMenuTimerPeriodMs);
}

void CMenuWnd::OptionsTick() {
  if (m_optPhase != kOptionsSlidingIn && m_optPhase != kOptionsSlidingOut) return;
  if (!HoldsPixels(m_optPanel)) {
    LoadPlain(&m_optPanel, L"ob01.shk", 1, 0x001F);
    AdjustBrightness(&m_optPanel, 0, 0);
  }

  if (m_optPhase == kOptionsSlidingIn) {
    // The background is not restored: the panel moves over its own trail.
    const int x = (16 - m_tick) * 15;
    DrawKeyedAt(m_pBack, x, kPanelY, &m_optPanel, 0x001F);
    DrawOptions(m_pBack, x, kPanelY);
    Present();
    if (m_tick == 13) {
      m_tick = 0;
      m_optPhase = kOptionsShown;
    }
    m_tick += 1;
    return;
  }

  DrawAt(m_pBack, 0, 0, &m_optUnder);
  const int x = (m_tick + 3) * 15;
  DrawKeyedAt(m_pBack, x, kPanelY, &m_optPanel, 0x001F);
  DrawOptions(m_pBack, x, kPanelY);
  Present();
  if (m_tick == 13) {
    m_tick = 0;
    m_screen = SCREEN_MENU;
    m_optPhase = kOptionsClosed;
    if (m_optFrom != kOptionsFromMenu) {
      KillTimer(kMenuTimerId);
      m_frame.CloseOptions();
    }
  }
  m_tick += 1;
}

int CMenuWnd::DrawOptions(_KQBMP* dst, int x, int y) {
  static const wchar_t* const kSpeedFiles[4] = {L"sctxt1d.shk", L"sctxt30d.shk", L"sctxt60d.shk", L"sctxt90d.shk"};
  if (!HoldsPixels(m_optCheck)) LoadAs16BitCopy(&m_optCheck, L"ckbxar.shk", 0, 0);
  if (!HoldsPixels(m_optMinus)) LoadAs16BitCopy(&m_optMinus, L"sldms.shk", 0, 0);
  if (!HoldsPixels(m_optPlus)) LoadAs16BitCopy(&m_optPlus, L"sldps.shk", 0, 0);
  if (!HoldsPixels(m_optKnob)) LoadAs16BitCopy(&m_optKnob, L"sldbx.shk", 0, 0);
  for (int i = 0; i < 4; ++i) {
    if (!HoldsPixels(m_optSpeed[i])) LoadAs16BitCopy(&m_optSpeed[i], kSpeedFiles[i], 0, 0);
  }
  if (!HoldsPixels(m_optOkDown)) LoadAs16BitCopy(&m_optOkDown, L"obtno.shk", 0, 0);

  auto drawPart = [&](_KQBMP* part, int px, int py) {
    DrawKeyedAt(dst, x + px, y + py, part, 0x001F);
  };
  if (g_settings.bBrightAdjust != 0) {
    drawPart(&m_optCheck, 22, 34);
    drawPart(&m_optKnob, 49 + 10 * g_settings.nBrightLevel, 53);
  }
  if (g_settings.bVolumeAdjust != 0) drawPart(&m_optKnob, 49 + 10 * g_settings.nVolume, 99);
  if (g_settings.bDayNight != 0) drawPart(&m_optCheck, 22, 185);
  if (g_settings.nTimeSpeed >= 0 && g_settings.nTimeSpeed < 4)
    drawPart(&m_optSpeed[g_settings.nTimeSpeed], kSpeedLabelX[g_settings.nTimeSpeed], 154);
  return 0;
}

void CMenuWnd::PressOptionsButton(_KQBMP* look, int x, int y) {
  DrawKeyedAt(m_pBack, x, y, look, 0x001F);
  Present();
  platform::Sleep(100);
}

void CMenuWnd::OnOptionsTap(int x, int y) {
  const int px = x - kPanelX;
  const int py = y - kPanelY;

  if (kBrightnessCheck.Contains(px, py)) {
    g_settings.bBrightAdjust = g_settings.bBrightAdjust != 0 ? 0 : 1;
    if (g_settings.bBrightAdjust == 0) m_pLib->UnSetBrightness();
    PlayEffectFile(L"occhk.shw");
    RedrawOptions();
    return;
  }
  if (kDayNightCheck.Contains(px, py)) {
    g_settings.bDayNight = g_settings.bDayNight != 0 ? 0 : 1;
    PlayEffectFile(L"occhk.shw");
    RedrawOptions();
    return;
  }
  if (kBrightnessMinus.Contains(px, py) || kBrightnessPlus.Contains(px, py)) {
    // The brightness slider is dead while correction is off: no sound, no redraw.
    if (g_settings.bBrightAdjust == 0) return;
    StepBrightness(kBrightnessPlus.Contains(px, py));
    PlayEffectFile(L"ocsld.shw");
    RedrawOptions();
    return;
  }
  if (kVolumeMinus.Contains(px, py) || kVolumePlus.Contains(px, py)) {
    StepVolume(kVolumePlus.Contains(px, py));
    PlayEffectFile(L"ocsld.shw");
    RedrawOptions();
    return;
  }
  if (kOkButton.Contains(px, py)) {
    ConfirmOptions();
    return;
  }
  for (int speed = 0; speed < 4; ++speed) {
    if (kSpeedBoxes[speed].Contains(px, py)) {
      g_settings.nTimeSpeed = static_cast<int16_t>(speed);
      PlayEffectFile(L"ocsld.shw");
      RedrawOptions();
      return;
    }
  }
  PlayEffectFile(L"mncgenb.shw");
  RedrawOptions();
}

void CMenuWnd::StepBrightness(bool up) {
  if (!up) {
    PressOptionsButton(&m_optMinus, 69, 108);
    // A level above the slider (read from a file) steps down from its top
    // end, so that this press too brings it back into range.
    if (g_settings.nBrightLevel > 10) {
      g_settings.nBrightLevel = 10;
      g_settings.nBrightOffset = 100;
    }
    g_settings.nBrightLevel = static_cast<int16_t>(g_settings.nBrightLevel - 1);
    g_settings.nBrightOffset = static_cast<int16_t>(g_settings.nBrightOffset - kBrightnessStep);
    if (g_settings.nBrightLevel < 0) {
      g_settings.nBrightLevel = 0;
      g_settings.nBrightOffset = -100;
    }
  } else {
    PressOptionsButton(&m_optPlus, 214, 108);
    g_settings.nBrightLevel = static_cast<int16_t>(g_settings.nBrightLevel + 1);
    g_settings.nBrightOffset = static_cast<int16_t>(g_settings.nBrightOffset + kBrightnessStep);
    if (g_settings.nBrightLevel > 10) {
      g_settings.nBrightLevel = 10;
      g_settings.nBrightOffset = 100;
    }
  }
}

void CMenuWnd::StepVolume(bool up) {
  // The button looks pressed even when the volume switch is off.
  if (!up) {
    PressOptionsButton(&m_optMinus, 69, 154);
    if (g_settings.bVolumeAdjust != 0) g_settings.nVolume = static_cast<int16_t>(g_settings.nVolume - 1);
    if (g_settings.nVolume < 0) g_settings.nVolume = 0;
  } else {
    PressOptionsButton(&m_optPlus, 214, 154);
    if (g_settings.bVolumeAdjust != 0) g_settings.nVolume = static_cast<int16_t>(g_settings.nVolume + 1);
    if (g_settings.nVolume > 10) g_settings.nVolume = 10;
  }
  const auto volume = static_cast<int16_t>(VolumeForLevel(g_settings.nVolume));
  m_sound.SetVolume(volume, volume);
}

void CMenuWnd::ConfirmOptions() {
  PlayEffectFile(L"ocok.shw");
  DrawAt(m_pBack, 125, 257, &m_optOkDown);
  Present();
  platform::Sleep(100);
  // The menu was copied with "Options" lit; the one the panel slides off
  // shows no entry lit, as no entry is selected after it.
  if (m_optFrom != kOptionsFromGame) RebuildMenuUnderOptions();
  CKQBitmapProc::ClearBitmap(&m_menuBack);
  CKQBitmapProc::ClearBitmap(&m_menuLit);
  CKQBitmapProc::ClearBitmap(&m_title);
  // The player chose these settings to keep: a write that fails must say so
  // (the ones chosen stay in force for this run).
  if (!WriteSettings()) {
    PlayEffectFile(L"warn.shw");
    platform::MessageBoxW(L"Could not save the settings!");
  }
  // Read afresh so that the menu shows the brightness just chosen.
  LoadMenuImages();
  m_menuSel = -1;
  m_optPhase = kOptionsSlidingOut;
}

void CMenuWnd::RebuildMenuUnderOptions() {
  CKQBitmapProc::ClearBitmap(&m_optUnder);
  LoadPlain(&m_optUnder, L"mmb01.shk", 0, 0);
  CKQBitmapProc::ClearBitmap(&m_title);
  LoadPlain(&m_title, L"twslg01.shk", 1, 0xFFFF);
  if (g_settings.bBrightAdjust != 0) {
    Fade(&m_optUnder, g_settings.nBrightOffset, 1, 0x0000);
    Fade(&m_title, g_settings.nBrightOffset, 1, 0xFFFF);
  }
  DrawKeyedAt(&m_optUnder, 14, 6, &m_title, 0xFFFF);
}

void CMenuWnd::RedrawOptions() {
  // So that a brightness change shows at once on the menu behind.
  if (m_optFrom != kOptionsFromGame) RebuildMenuUnderOptions();
  DrawAt(m_pBack, 0, 0, &m_optUnder);
  DrawKeyedAt(m_pBack, kPanelX, kPanelY, &m_optPanel, 0x001F);
  DrawOptions(m_pBack, kPanelX, kPanelY);
  Present();
}
