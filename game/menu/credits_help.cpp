// The credits (a scroll rising over three fading backgrounds to looped music)
// and the two help pages.
#include "menu/menu_wnd.h"

#include "platform/system.h"
#include "platform/window.h"
#include "shell/messages.h"
#include "shell/sprite_drawing.h"

namespace {

// A page is drawn for offsets 0 to 135 from its base: it brightens up to 25, stands at full
// brightness up to 115 and darkens after that.
constexpr int kPageTicks = 135;
constexpr int kFadeInTicks = 25;
constexpr int kFadeOutFrom = 115;

}  // namespace

// The palette has to be in place before the loads, since the 16-bit copies are converted through
// it. Pictures still held are not read again, yet the brightness is applied on every call, so
// ReleaseCredits must come between two calls or the offset is added twice.
int CMenuWnd::LoadCredits() {
  m_pLib->ReleaseCurPalette();
  m_pLib->SetPalette(FilePath(L"credit.shp").c_str());
  if (!HoldsPixels(m_creditsScroll)) LoadAs16BitCopy(&m_creditsScroll, L"cdscr.shk", 1, 0x001F);
  if (!HoldsPixels(m_creditsBack1)) LoadAs16BitCopy(&m_creditsBack1, L"cdbk1.shk", 0, 0);
  if (!HoldsPixels(m_creditsBack2)) LoadAs16BitCopy(&m_creditsBack2, L"cdbk2.shk", 0, 0);
  if (!HoldsPixels(m_creditsBack3)) LoadAs16BitCopy(&m_creditsBack3, L"cdbk3.shk", 0, 0);
  AdjustBrightness(&m_creditsScroll, 1, 0x001F);
  AdjustBrightness(&m_creditsBack1, 0, 0);
  AdjustBrightness(&m_creditsBack2, 0, 0);
  AdjustBrightness(&m_creditsBack3, 0, 0);
  return 1;
}

void CMenuWnd::ReleaseCredits() {
  for (_KQBMP* image : {&m_creditsScroll, &m_creditsBack1, &m_creditsBack2, &m_creditsBack3}) {
    if (HoldsPixels(*image)) CKQBitmapProc::ClearBitmap(image);
  }
}

void CMenuWnd::CreditsTick() {
  switch (m_creditsPhase) {
    case kCreditsFadeOut:
      if (m_creditsTick == 0) {
        ReleaseFrontImages();
        LoadCredits();
      }
      // Applied to the previous frame, so the darkening accumulates.
      Fade(m_pBack, -15, 0, 0);
      Present();
      // Ticks 0 to 20 make 21 darkening steps; the clock then restarts at 0, the tick on which
      // page 1 starts the music.
      if (m_creditsTick == 20) {
        m_creditsTick = 0;
        m_creditsPhase = kCreditsPage1;
      } else {
        m_creditsTick += 1;
      }
      break;
    case kCreditsPage1:
      if (m_creditsTick == 0) PlayLoop(FilePath(L"cred.shw").c_str());
      CreditsPage(&m_creditsBack1, kCreditsPage2);
      break;
    case kCreditsPage2:
      CreditsPage(&m_creditsBack2, kCreditsPage3);
      break;
    case kCreditsPage3:
      CreditsPage(&m_creditsBack3, m_creditsEnd);
      break;
    case kCreditsToMenu:
      CreditsReturnToMenu();
      break;
    case kCreditsToExit:
      CreditsEndProgram();
      break;
    default:
      break;
  }
}

void CMenuWnd::CreditsPage(_KQBMP* background, int nextPhase) {
  // The clock runs on through the three pages while m_creditsBase rises by 135 at each page's end:
  // page 2 starts with t = 136, base 135 and d = 1. The scroll's height follows t, not d, so the
  // text climbs 2 pixels a tick without a jump between pages.
  int32_t& t = m_creditsTick;
  if (t > m_creditsBase + kPageTicks) {
    // The page is over: nothing is drawn at this tick and the clock stands still.
    m_creditsBase += kPageTicks;
    // The return to the menu takes tick 0 as its first. Entered at 406, it would skip its loading
    // and never meet its closing test at 25.
    if (m_creditsPhase == kCreditsPage3) t = 0;
    m_creditsPhase = nextPhase;
    return;
  }
  const int d = t - m_creditsBase;
  DrawAt(m_pBack, 0, 0, background);
  if (d <= kFadeInTicks) {
    // Goes from -250 at d = 0 to 0 at d = 25. The fade-out below goes from -15 at d = 116 to -300
    // at d = 135.
    Fade(m_pBack, (d - kFadeInTicks) * 10, 0, 0);
  } else if (d <= kFadeOutFrom) {
    platform::Sleep(70);
  } else {
    Fade(m_pBack, (kFadeOutFrom - d) * 15, 0, 0);
  }
  // Drawn after the fade, so the text keeps its full brightness.
  DrawKeyedAt(m_pBack, 120, (120 - t) * 2, &m_creditsScroll, 0x001F);
  Present();
  t += 1;
}

void CMenuWnd::CreditsReturnToMenu() {
  int32_t& t = m_creditsTick;
  // The ten fades in this block pile up on one frame and hold up the timer handler until they are
  // done. The menu below is drawn afresh on each tick, so its fade, from -250 up to 0, does not
  // accumulate.
  if (t == 0) {
    ReleaseCredits();
    LoadMenuImages();
    // The last credits frame sinks into black.
    for (int amount = 0; amount >= -135; amount -= 15) {
      Fade(m_pBack, amount, 0, 0);
      Present();
      platform::Sleep(70);
    }
    PlayLoop(nullptr);
  }
  DrawMainMenuFrame();
  Fade(m_pBack, (t - 25) * 10, 0, 0);
  Present();
  if (t == 25) {
    m_creditsBase = 0;
    m_screen = SCREEN_MENU;
    m_creditsEnd = 0;
    m_creditsPhase = kCreditsIdle;
    t = 0;
  } else {
    t += 1;
  }
}

void CMenuWnd::CreditsEndProgram() {
  PlayLoop(nullptr);
  if (HoldsPixels(m_optUnder)) CKQBitmapProc::ClearBitmap(&m_optUnder);
  ReleaseCredits();
  // Frees the back buffer and stops the timer, so nothing after this call may draw.
  ShutDown();
  if (platform::Window* frame = platform::GetMainWnd()) frame->SendMessageW(UM_EXIT_PROGRAM);
}

void CMenuWnd::OnCreditsTap() {
  // A tap during the return must not set its clock back to 0, which would load and fade all over
  // again.
  if (m_creditsPhase == kCreditsToMenu || m_creditsPhase == kCreditsToExit) return;
  PlayLoop(nullptr);
  m_creditsPhase = m_creditsEnd == kCreditsToMenu ? kCreditsToMenu : kCreditsToExit;
  m_creditsTick = 0;
}

int CMenuWnd::LoadHelp() {
  CKQBitmapProc::ClearBitmap(&m_helpMain);
  CKQBitmapProc::LoadJPEG(FilePath(L"mnhp.shj").c_str(), &m_helpMain);
  CKQBitmapProc::LoadJPEG(FilePath(L"subhelp.shj").c_str(), &m_helpSub);
  return 1;
}

void CMenuWnd::ReleaseHelp() {
  CKQBitmapProc::ClearBitmap(&m_helpMain);
  CKQBitmapProc::ClearBitmap(&m_helpSub);
}

void CMenuWnd::HelpTick() {
  // The pictures go to the display as they are; the back buffer keeps the menu.
  if (m_helpPage == 0) PresentBitmap(&m_helpMain);
  if (m_helpPage == 1) PresentBitmap(&m_helpSub);
}

void CMenuWnd::OnHelpTap() {
  if (m_helpPage == 0) {
    m_helpPage = 1;
    return;
  }
  // The back buffer still holds the menu, so changing the screen is enough for the next tick to
  // show it.
  ReleaseHelp();
  m_screen = SCREEN_MENU;
  m_helpPage = -1;
}
