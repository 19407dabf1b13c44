/*
 * Runs the credits as a state machine, one step a Tick: darken the old frame, show three pages,
 * then fade into the menu or ask to quit. m_creditsTick runs on through all three pages, so the
 * scroll rises without a jump, while m_creditsBase marks where the current page began. Tap jumps
 * to the ending from the fade-out or a page. Enter sets neither counter and relies on Leave having
 * zeroed both.
 */
#include "menu/credits_screen.h"

#include "platform/system.h"
#include "shell/sprite_drawing.h"

namespace {

constexpr int kPageTicks = 135;
constexpr int kFadeInTicks = 25;
constexpr int kFadeOutFrom = 115;

}  // namespace

void CreditsScreen::Enter(MenuRequest why) {
  m_stage.PlayEffect(L"mncmap.shw");
  m_creditsEnd = why == MenuRequest::kQuitThroughCredits ? kCreditsToExit : kCreditsToMenu;
  m_creditsPhase = kCreditsFadeOut;
}

void CreditsScreen::Leave() {
  m_creditsBase = 0;
  m_creditsEnd = 0;
  m_creditsPhase = kCreditsIdle;
  m_creditsTick = 0;
}

void CreditsScreen::LoadCredits() {
  CKQLib* display = m_stage.Display();
  display->ReleaseCurPalette();
  display->SetPalette(m_stage.FilePath(L"credit.shp").c_str());
  // The 0x001F must match the key with which CreditsPage draws the scroll.
  if (!HoldsPixels(m_creditsScroll)) m_stage.LoadAs16BitCopy(&m_creditsScroll, L"cdscr.shk", 1, 0x001F);
  if (!HoldsPixels(m_creditsBack1)) m_stage.LoadAs16BitCopy(&m_creditsBack1, L"cdbk1.shk", 0, 0);
  if (!HoldsPixels(m_creditsBack2)) m_stage.LoadAs16BitCopy(&m_creditsBack2, L"cdbk2.shk", 0, 0);
  if (!HoldsPixels(m_creditsBack3)) m_stage.LoadAs16BitCopy(&m_creditsBack3, L"cdbk3.shk", 0, 0);
  m_stage.AdjustBrightness(&m_creditsScroll, 1, 0x001F);
  m_stage.AdjustBrightness(&m_creditsBack1, 0, 0);
  m_stage.AdjustBrightness(&m_creditsBack2, 0, 0);
  m_stage.AdjustBrightness(&m_creditsBack3, 0, 0);
}

void CreditsScreen::ReleaseCredits() {
  for (_KQBMP* image : {&m_creditsScroll, &m_creditsBack1, &m_creditsBack2, &m_creditsBack3}) {
    // A tap can end the credits before the first Tick has loaded anything, so pictures without
    // pixels are passed over.
    if (HoldsPixels(*image)) CKQBitmapProc::ClearBitmap(image);
  }
}

MenuRequest CreditsScreen::Tick() {
  switch (m_creditsPhase) {
    case kCreditsFadeOut:
      if (m_creditsTick == 0) {
        m_releaseFrontImages();
        LoadCredits();
      }
      // Applied to the previous frame, so the darkening accumulates.
      m_stage.Fade(m_stage.Back(), -15, 0, 0);
      m_stage.Present();
      // Ticks 0 to 20 make 21 darkening steps. The count restarts at 0 because page 1 starts its
      // music on tick 0.
      if (m_creditsTick == 20) {
        m_creditsTick = 0;
        m_creditsPhase = kCreditsPage1;
      } else {
        m_creditsTick += 1;
      }
      return MenuRequest::kStay;
    case kCreditsPage1:
      if (m_creditsTick == 0) m_stage.PlayLoop(L"cred.shw");
      CreditsPage(&m_creditsBack1, kCreditsPage2);
      return MenuRequest::kStay;
    case kCreditsPage2:
      CreditsPage(&m_creditsBack2, kCreditsPage3);
      return MenuRequest::kStay;
    case kCreditsPage3:
      CreditsPage(&m_creditsBack3, m_creditsEnd);
      return MenuRequest::kStay;
    case kCreditsToMenu:
      return CreditsReturnToMenu();
    case kCreditsToExit:
      m_stage.PlayLoop(nullptr);
      ReleaseCredits();
      return MenuRequest::kQuit;
    default:
      return MenuRequest::kStay;
  }
}

void CreditsScreen::CreditsPage(_KQBMP* background, int nextPhase) {
  int32_t& t = m_creditsTick;
  // Page 1 draws ticks 0 to 135 and ends at 136, which moves the base to 135; page 2 then draws
  // 136 to 270 and page 3 draws 271 to 405.
  if (t > m_creditsBase + kPageTicks) {
    // The page is over: nothing is drawn at this tick and the clock stands still.
    m_creditsBase += kPageTicks;
    // CreditsReturnToMenu does its set-up on tick 0, so the count must restart after the last
    // page.
    if (m_creditsPhase == kCreditsPage3) t = 0;
    m_creditsPhase = nextPhase;
    return;
  }
  _KQBMP* const back = m_stage.Back();
  const int d = t - m_creditsBase;
  DrawAt(back, 0, 0, background);
  if (d <= kFadeInTicks) {
    m_stage.Fade(back, (d - kFadeInTicks) * 10, 0, 0);
  } else if (d <= kFadeOutFrom) {
    platform::Sleep(70);
  } else {
    // From -15 at d = 116 down to -300 at d = 135.
    m_stage.Fade(back, (kFadeOutFrom - d) * 15, 0, 0);
  }
  // Drawn after the fade, so the text keeps its full brightness.
  DrawKeyedAt(back, 120, (120 - t) * 2, &m_creditsScroll, 0x001F);
  m_stage.Present();
  t += 1;
}

MenuRequest CreditsScreen::CreditsReturnToMenu() {
  _KQBMP* const back = m_stage.Back();
  int32_t& t = m_creditsTick;
  if (t == 0) {
    ReleaseCredits();
    m_pictures.LoadMenuImages();
    // The last credits frame sinks into black.
    for (int amount = 0; amount >= -135; amount -= 15) {
      // Each pass darkens what the last one left in the buffer. The ten passes, 0 to -135, hold up
      // this one tick for about 700 ms of sleep.
      m_stage.Fade(back, amount, 0, 0);
      m_stage.Present();
      platform::Sleep(70);
    }
    m_stage.PlayLoop(nullptr);
  }
  m_pictures.DrawMainMenuFrame();
  m_stage.Fade(back, (t - 25) * 10, 0, 0);
  m_stage.Present();
  // Tick 25 fades by 0, so the menu stands at full brightness when the main menu takes over.
  if (t == 25) return MenuRequest::kMainMenu;
  t += 1;
  return MenuRequest::kStay;
}

MenuRequest CreditsScreen::Tap(platform::Point /*at*/) {
  // An ending already under way is left alone: setting the tick back to 0 would run its set-up a
  // second time.
  if (m_creditsPhase == kCreditsToMenu || m_creditsPhase == kCreditsToExit) return MenuRequest::kStay;
  m_stage.PlayLoop(nullptr);
  m_creditsPhase = m_creditsEnd == kCreditsToMenu ? kCreditsToMenu : kCreditsToExit;
  m_creditsTick = 0;
  return MenuRequest::kStay;
}
