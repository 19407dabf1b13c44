/*
 * Runs the options panel through its phases: it slides in, takes taps while it stands still, and
 * slides out again. Enter and EnterOverOuting keep a copy of the picture behind the panel and
 * share SlideIn; Tick then moves the panel and, on the last frame of the way out, returns the
 * request that leads to the next screen. Taps write straight into g_settings and redraw, while the
 * settings go to file only with OK, which also starts the way out. The opener kept in m_optFrom
 * decides whether the menu behind is rebuilt and where the way out leads.
 */
#include "menu/options_screen.h"

#include "menu/options_layout.h"
#include "platform/system.h"
#include "settings/settings.h"
#include "shell/sprite_drawing.h"

namespace {

using namespace options_layout;

// Left edges of the speed labels within the panel, indexed by g_settings.nTimeSpeed.
constexpr int kSpeedLabelX[4] = {29, 70, 113, 155};

// Offset per slider level: levels 0 to 10 span offsets -100 to 100, with level 5 at offset 0.
constexpr int kBrightnessStep = 20;

}  // namespace

void OptionsScreen::Enter(MenuRequest /*why*/) {
  if (!HoldsPixels(m_optUnder)) CKQBitmapProc::CreateBlankBitmap(&m_optUnder, 240, 320, 16, 6);
  // Must be copied before the first frame of the slide draws over the back buffer; Tick and
  // RedrawOptions restore the background from here.
  DrawAt(&m_optUnder, 0, 0, m_stage.Back());
  // Loading a palette file does not release the palette it replaces, and from
  // the menu nobody else holds that one.
  CKQLib* display = m_stage.Display();
  _KQPALETTE* previous = display->GetCurPalette();
  if (display->SetPalette(m_stage.FilePath(L"option.shp").c_str()) != 0 && display->GetCurPalette() != previous) {
    KQReleasePalette(previous);
  }
  SlideIn(Opener::kMenu);
}

void OptionsScreen::EnterOverOuting(_KQBMP* gameScreen) {
  if (!HoldsPixels(m_optUnder)) CKQBitmapProc::CreateBlankBitmap(&m_optUnder, 240, 320, 16, 6);
  DrawAt(&m_optUnder, 0, 0, gameScreen);
  SlideIn(Opener::kOuting);
  // The slide in does not restore its background, so the back buffer has to hold the game picture
  // before the first Tick.
  DrawAt(m_stage.Back(), 0, 0, gameScreen);
}

void OptionsScreen::SlideIn(Opener from) {
  m_stage.LoadAs16BitCopy(&m_optPanel, L"ob01.shk", 1, 0x001F);
  // Tick 0 puts the panel at x = 16 * 15 = 240, just off the right edge of the screen.
  m_tick = 0;
  m_stage.PlayEffect(L"mncopt.shw");
  m_optFrom = from;
  m_optPhase = kSlidingIn;
}

void OptionsScreen::Leave() { m_optPhase = kClosed; }

// The pictures come back on demand: the entry methods and DrawOptions test HoldsPixels, and
// SlideIn loads the panel at each opening.
void OptionsScreen::ReleaseImages() {
  for (_KQBMP* image : {&m_optCheck, &m_optOkDown, &m_optPanel, &m_optMinus, &m_optPlus}) {
    CKQBitmapProc::ClearBitmap(image);
  }
  for (_KQBMP& label : m_optSpeed) CKQBitmapProc::ClearBitmap(&label);
  CKQBitmapProc::ClearBitmap(&m_optKnob);
  CKQBitmapProc::ClearBitmap(&m_optUnder);
}

MenuRequest OptionsScreen::Tick() {
  if (m_optPhase != kSlidingIn && m_optPhase != kSlidingOut) return MenuRequest::kStay;
  if (!HoldsPixels(m_optPanel)) {
    m_stage.LoadPlain(&m_optPanel, L"ob01.shk", 1, 0x001F);
    m_stage.AdjustBrightness(&m_optPanel, 0, 0);
  }

  if (m_optPhase == kSlidingIn) {
    // The background is not restored: the panel moves over its own trail.
    const int x = (16 - m_tick) * 15;
    DrawKeyedAt(m_stage.Back(), x, kPanelY, &m_optPanel, 0x001F);
    DrawOptions(m_stage.Back(), x, kPanelY);
    m_stage.Present();
    // Ticks 0 to 13 bring the panel from x = 240 to x = 45. The increment below still runs after
    // the reset, so the counter rests at 1 while the panel is shown, and the way out starts at (1
    // + 3) * 15 = 60.
    if (m_tick == 13) {
      m_tick = 0;
      m_optPhase = kShown;
    }
    m_tick += 1;
    return MenuRequest::kStay;
  }

  // On the way out the panel uncovers what it leaves, so the saved picture is put back before each
  // frame.
  DrawAt(m_stage.Back(), 0, 0, &m_optUnder);
  const int x = (m_tick + 3) * 15;
  DrawKeyedAt(m_stage.Back(), x, kPanelY, &m_optPanel, 0x001F);
  DrawOptions(m_stage.Back(), x, kPanelY);
  m_stage.Present();
  // Here x = (13 + 3) * 15 = 240, so the panel is off the screen. The request goes out just once,
  // as the closed phase makes later ticks return kStay.
  if (m_tick == 13) {
    m_tick = 0;
    m_optPhase = kClosed;
    return m_optFrom == Opener::kMenu ? MenuRequest::kMainMenu : MenuRequest::kBackToOuting;
  }
  m_tick += 1;
  return MenuRequest::kStay;
}

// Draws the current settings over a panel picture already drawn at (x, y); part positions count
// from that corner. The pressed looks are loaded here too, although other methods draw them: the
// slide in has run this before a tap can need them.
void OptionsScreen::DrawOptions(_KQBMP* dst, int x, int y) {
  static const wchar_t* const kSpeedFiles[4] = {L"sctxt1d.shk", L"sctxt30d.shk", L"sctxt60d.shk", L"sctxt90d.shk"};
  if (!HoldsPixels(m_optCheck)) m_stage.LoadAs16BitCopy(&m_optCheck, L"ckbxar.shk", 0, 0);
  if (!HoldsPixels(m_optMinus)) m_stage.LoadAs16BitCopy(&m_optMinus, L"sldms.shk", 0, 0);
  if (!HoldsPixels(m_optPlus)) m_stage.LoadAs16BitCopy(&m_optPlus, L"sldps.shk", 0, 0);
  if (!HoldsPixels(m_optKnob)) m_stage.LoadAs16BitCopy(&m_optKnob, L"sldbx.shk", 0, 0);
  for (int i = 0; i < 4; ++i) {
    if (!HoldsPixels(m_optSpeed[i])) m_stage.LoadAs16BitCopy(&m_optSpeed[i], kSpeedFiles[i], 0, 0);
  }
  if (!HoldsPixels(m_optOkDown)) m_stage.LoadAs16BitCopy(&m_optOkDown, L"obtno.shk", 0, 0);

  auto drawPart = [&](_KQBMP* part, int px, int py) {
    DrawKeyedAt(dst, x + px, y + py, part, 0x001F);
  };
  if (g_settings.bBrightAdjust != 0) {
    drawPart(&m_optCheck, 22, 34);
    // Ten pixels a level: level 0 puts the knob at 49, level 5 at 99 and level 10 at 149.
    drawPart(&m_optKnob, 49 + 10 * g_settings.nBrightLevel, 53);
  }
  if (g_settings.bVolumeAdjust != 0) drawPart(&m_optKnob, 49 + 10 * g_settings.nVolume, 99);
  if (g_settings.bDayNight != 0) drawPart(&m_optCheck, 22, 185);
  // A speed outside 0 to 3 would index past both arrays, so it gets no label.
  if (g_settings.nTimeSpeed >= 0 && g_settings.nTimeSpeed < 4)
    drawPart(&m_optSpeed[g_settings.nTimeSpeed], kSpeedLabelX[g_settings.nTimeSpeed], 154);
}

// Takes screen coordinates, unlike the parts in DrawOptions. It blocks for 100 ms so that the
// pressed look can be seen; the look stays until RedrawOptions paints over it.
void OptionsScreen::PressOptionsButton(_KQBMP* look, int x, int y) {
  DrawKeyedAt(m_stage.Back(), x, y, look, 0x001F);
  m_stage.Present();
  platform::Sleep(100);
}

// The boxes fit only the panel at rest, so taps during a slide are dropped. Even OK returns kStay
// here, since it is Tick that reports the end of the slide.
MenuRequest OptionsScreen::Tap(platform::Point at) {
  if (m_optPhase == kShown) OnOptionsTap(at.x, at.y);
  return MenuRequest::kStay;
}

void OptionsScreen::OnOptionsTap(int x, int y) {
  const int px = x - kPanelX;
  const int py = y - kPanelY;

  if (kBrightnessCheck.Contains(px, py)) {
    g_settings.bBrightAdjust = g_settings.bBrightAdjust != 0 ? 0 : 1;
    if (g_settings.bBrightAdjust == 0) m_stage.Display()->UnSetBrightness();
    m_stage.PlayEffect(L"occhk.shw");
    RedrawOptions();
    return;
  }
  if (kDayNightCheck.Contains(px, py)) {
    g_settings.bDayNight = g_settings.bDayNight != 0 ? 0 : 1;
    m_stage.PlayEffect(L"occhk.shw");
    RedrawOptions();
    return;
  }
  if (kBrightnessMinus.Contains(px, py) || kBrightnessPlus.Contains(px, py)) {
    // The brightness slider is dead while correction is off: no sound, no redraw.
    if (g_settings.bBrightAdjust == 0) return;
    StepBrightness(kBrightnessPlus.Contains(px, py));
    m_stage.PlayEffect(L"ocsld.shw");
    RedrawOptions();
    return;
  }
  if (kVolumeMinus.Contains(px, py) || kVolumePlus.Contains(px, py)) {
    StepVolume(kVolumePlus.Contains(px, py));
    m_stage.PlayEffect(L"ocsld.shw");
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
      m_stage.PlayEffect(L"ocsld.shw");
      RedrawOptions();
      return;
    }
  }
  m_stage.PlayEffect(L"mncgenb.shw");
  RedrawOptions();
}

// Level and offset move together, as offset = 20 * level - 100: one step up from level 5, offset
// 0, gives 6 and 20. Past an end both are set back as a pair, so level 0 stepped down becomes -1
// and then 0 with offset -100.
void OptionsScreen::StepBrightness(bool up) {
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

// At the ends the step is undone: 0 goes to -1 and back to 0, 10 to 11 and back to 10.
void OptionsScreen::StepVolume(bool up) {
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
  m_stage.ApplyVolume();
}

void OptionsScreen::ConfirmOptions() {
  m_stage.PlayEffect(L"ocok.shw");
  DrawAt(m_stage.Back(), 125, 257, &m_optOkDown);
  m_stage.Present();
  platform::Sleep(100);
  // The menu was copied with "Options" lit; the one the panel slides off
  // shows no entry lit, as no entry is selected after it.
  if (m_optFrom != Opener::kOuting) RebuildMenuUnderOptions();
  // Has to follow the rebuild above, which draws the title from these shared pictures.
  m_pictures.Release();
  // The player chose these settings to keep: a write that fails must say so
  // (the ones chosen stay in force for this run).
  if (!m_stage.WriteSettings()) {
    m_stage.PlayEffect(L"warn.shw");
    platform::MessageBoxW(L"Could not save the settings!");
  }
  // Read afresh so that the menu shows the brightness just chosen.
  m_pictures.LoadMenuImages();
  // Reached after a failed write too, so the panel closes either way. From here on Tap ignores
  // input and the next Tick draws the first frame of the way out.
  m_optPhase = kSlidingOut;
}

// Starts from the file each time, because adjusting the copy already adjusted would pile one
// change on another with every tap.
void OptionsScreen::RebuildMenuUnderOptions() {
  CKQBitmapProc::ClearBitmap(&m_optUnder);
  m_stage.LoadPlain(&m_optUnder, L"mmb01.shk", 0, 0);
  m_pictures.ReloadTitle();
  // Comes before the title is drawn, or the title's pixels would be adjusted along with the
  // background.
  m_stage.AdjustBrightness(&m_optUnder, 1, 0x0000);
  m_pictures.DrawTitleAt(&m_optUnder, 14, 6);
}

void OptionsScreen::RedrawOptions() {
  // So that a brightness change shows at once on the menu behind.
  if (m_optFrom != Opener::kOuting) RebuildMenuUnderOptions();
  // Painted from back to front over the whole screen, which also wipes pressed buttons and the
  // knobs' old places.
  DrawAt(m_stage.Back(), 0, 0, &m_optUnder);
  DrawKeyedAt(m_stage.Back(), kPanelX, kPanelY, &m_optPanel, 0x001F);
  DrawOptions(m_stage.Back(), kPanelX, kPanelY);
  m_stage.Present();
}
