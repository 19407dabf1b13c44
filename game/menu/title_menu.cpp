// The title sequence and the main menu: an entry is lit by the first tap and
// carried out by the second.
#include "menu/menu_wnd.h"

#include "menu/main_menu_layout.h"
#include "platform/system.h"
#include "shell/frame_services.h"
#include "shell/sprite_drawing.h"

int CMenuWnd::PlayIntro() {
  _KQBMP logo;
  LoadPlain(&logo, L"adl01s.shk", 1, 0x001F);
  LoadTitleAndMenuImages();
  PlayEffectFile(L"itrbk.shw");

  auto drawLogos = [&] {
    CKQBitmapProc::FillBitmap(m_pBack, 0, 0, 240, 320, 0xFFFF);
    DrawKeyedAt(m_pBack, 14, 120, &m_title, 0xFFFF);
    DrawKeyedAt(m_pBack, 108, 225, &logo, 0x001F);
  };
  for (int level = 6; level >= 0; --level) {
    drawLogos();
    CKQBitmapProc::MakeMosaic(m_pBack, static_cast<uint8_t>(level));
    Present();
    platform::Sleep(150);
  }
  drawLogos();
  Present();

  // The menu emerges from white while the title rises into place and the
  // small logo brightens away.
  for (int y = 120; y >= 10; y -= 5) {
    CKQBitmapProc::FillBitmap(m_pBack, 0, 0, 240, 320, 0xFFFF);
    DrawAt(m_pBack, 0, 0, &m_menuBack);
    Fade(m_pBack, (y - 10) * 3, 0, 0);
    DrawKeyedAt(m_pBack, 14, y, &m_title, 0xFFFF);
    if (y > 60) {
      Fade(&logo, 20, 1, 0x001F);
      DrawKeyedAt(m_pBack, 108, 225, &logo, 0x001F);
      if (m_pBmpProc != nullptr) m_pBmpProc->SemiBlit(m_pBack, 108, 225, &logo, 0, 0, 0, 0, 0x632C, 1, 0x001F);
    }
    Present();
    platform::Sleep(90);
  }

  DrawMainMenuFrame();
  Present();
  CKQBitmapProc::ClearBitmap(&logo);
  return 1;
}

void CMenuWnd::OnMainMenuTap(int x, int y) {
  int entry = -1;
  for (int i = 0; i < 6; ++i) {
    if (g_menuRect[i].Contains({x, y})) {
      entry = i;
      break;
    }
  }
  if (entry < 0) {
    PlayEffectFile(L"mncgenb.shw");
    return;
  }

  if (m_menuSel != entry) {
    const platform::Rect& rect = g_menuRect[entry];
    DrawMainMenuFrame();
    CKQBitmapProc::Blit(m_pBack, rect.left, rect.top, &m_menuLit, rect.left, rect.top, rect.Width(), rect.Height(), 0,
                        0);
    Present();
    m_menuSel = entry;
    PlayEffectFile(L"mncgen.shw");
    return;
  }

  switch (entry) {
    case kEntryNewOuting:
      MapTransition(MapVariant::kNewOuting);
      m_screen = SCREEN_MAP_NEW;
      break;
    case kEntryResume: {
      if (!m_frame.ReadSave()) {
        // The entry stays lit, so the next tap on it tries again.
        PlayEffectFile(L"warn.shw");
        return;
      }
      MapTransition(MapVariant::kResume);
      m_screen = SCREEN_MAP_LOAD;
      break;
    }
    case kEntryOptions:
      OpenOptionsFromMenu();
      break;
    case kEntryCredits:
      PlayEffectFile(L"mncmap.shw");
      m_creditsEnd = kCreditsToMenu;
      m_screen = SCREEN_CREDITS;
      m_creditsPhase = kCreditsFadeOut;
      break;
    case kEntryHelp:
      PlayEffectFile(L"mncopt.shw");
      LoadHelp();
      m_helpPage = 0;
      m_screen = SCREEN_HELP;
      break;
    case kEntryQuit:
      PlayEffectFile(L"mncmap.shw");
      m_creditsEnd = kCreditsToExit;
      m_creditsPhase = kCreditsFadeOut;
      m_screen = SCREEN_CREDITS;
      ReleaseFrontImages();
      break;
    default:
      break;
  }
  m_menuSel = -1;
}

void CMenuWnd::MapTransition(MapVariant variant) {
  _KQBMP frame;
  CKQBitmapProc::CreateBlankBitmap(&frame, 240, 320, 16, 6);
  ReleaseFrontImages();
  PlayEffectFile(L"scmain.shw");
  LoadMapImages(variant);
  // The menu breaks up into ever larger cells, and the map forms out of them.
  for (int level = 0; level <= 6; ++level) {
    DrawAt(&frame, 0, 0, m_pBack);
    CKQBitmapProc::MakeMosaic(&frame, static_cast<uint8_t>(level));
    PresentBitmap(&frame);
  }
  for (int level = 6; level >= 0; --level) {
    DrawAt(&frame, 0, 0, &m_mapBase);
    CKQBitmapProc::MakeMosaic(&frame, static_cast<uint8_t>(level));
    PresentBitmap(&frame);
  }
  CKQBitmapProc::ClearBitmap(&frame);
  m_tick = 0;
}

int CMenuWnd::LoadMenuImages() {
  if (!HoldsPixels(m_menuBack)) LoadPlain(&m_menuBack, L"mmb01.shk", 0, 0);
  if (!HoldsPixels(m_menuLit)) LoadPlain(&m_menuLit, L"mmb01p.shk", 0, 0);
  if (!HoldsPixels(m_title)) LoadPlain(&m_title, L"twslg01.shk", 1, 0xFFFF);
  BrightenMenuImages();
  return 1;
}

void CMenuWnd::LoadTitleAndMenuImages() {
  LoadPlain(&m_title, L"twslg01.shk", 1, 0xFFFF);
  LoadPlain(&m_menuBack, L"mmb01.shk", 0, 0);
  LoadPlain(&m_menuLit, L"mmb01p.shk", 0, 0);
  BrightenMenuImages();
}

void CMenuWnd::BrightenMenuImages() {
  AdjustBrightness(&m_menuBack, 0, 0);
  AdjustBrightness(&m_menuLit, 0, 0);
  AdjustBrightness(&m_title, 1, 0xFFFF);
}

int CMenuWnd::ReleaseFrontImages() {
  CKQBitmapProc::ClearBitmap(&m_menuBack);
  CKQBitmapProc::ClearBitmap(&m_menuLit);
  CKQBitmapProc::ClearBitmap(&m_optCheck);
  CKQBitmapProc::ClearBitmap(&m_optOkDown);
  CKQBitmapProc::ClearBitmap(&m_optPanel);
  CKQBitmapProc::ClearBitmap(&m_optMinus);
  CKQBitmapProc::ClearBitmap(&m_optPlus);
  for (_KQBMP& label : m_optSpeed) CKQBitmapProc::ClearBitmap(&label);
  CKQBitmapProc::ClearBitmap(&m_title);
  CKQBitmapProc::ClearBitmap(&m_optKnob);
  CKQBitmapProc::ClearBitmap(&m_optUnder);
  return 1;
}

void CMenuWnd::ShowMainMenu() {
  MoveWindow(0, 0, 240, 320, false);
  LoadMenuImages();
  m_screen = SCREEN_MENU;
  if (m_pBack != nullptr && !HoldsPixels(*m_pBack)) LoadPlain(m_pBack, L"mmb01.shk", 0, 0);
  DrawMainMenuFrame();
  Present();
  m_menuSel = -1;
  SetTimer(kMenuTimerId, kMenuTimerPeriodMs);
}
