/*
 * Plays the title sequence and then runs the main menu, where a first tap on an entry lights it
 * and a second tap on the same entry chooses it. Until m_introPlayed is set, Tick plays the whole
 * sequence in one blocking call and Tap does nothing. m_menuSel holds the lit entry, or -1 for
 * none, and is cleared when the menu is entered, left or shown afresh. The screen does not switch
 * by itself: Tick and Tap return a MenuRequest for the caller to act on.
 */
#include "menu/title_menu.h"

#include "menu/main_menu_layout.h"
#include "platform/system.h"
#include "shell/sprite_drawing.h"

void TitleMenuScreen::Enter(MenuRequest /*why*/) {
  // Coming here from another screen also rules out the title sequence, so a later Tick cannot
  // start it.
  m_introPlayed = true;
  m_menuSel = -1;
}

void TitleMenuScreen::Leave() { m_menuSel = -1; }

MenuRequest TitleMenuScreen::Tick() {
  if (!m_introPlayed) {
    PlayIntro();
    m_introPlayed = true;
    return MenuRequest::kMainMenu;
  }
  m_stage.Present();
  return MenuRequest::kStay;
}

void TitleMenuScreen::PlayIntro() {
  _KQBMP* back = m_stage.Back();
  _KQBMP logo;
  m_stage.LoadPlain(&logo, L"adl01s.shk", 1, 0x001F);
  m_pictures.LoadTitleAndMenuImages();
  m_stage.PlayEffect(L"itrbk.shw");

  auto drawLogos = [&] {
    CKQBitmapProc::FillBitmap(back, 0, 0, 240, 320, 0xFFFF);
    m_pictures.DrawTitleAt(back, 14, 120);
    DrawKeyedAt(back, 108, 225, &logo, 0x001F);
  };
  for (int level = 6; level >= 0; --level) {
    drawLogos();
    CKQBitmapProc::MakeMosaic(back, static_cast<uint8_t>(level));
    m_stage.Present();
    platform::Sleep(150);
  }
  // The mosaic is made in the back buffer itself, so the sharp picture has to be drawn anew.
  drawLogos();
  m_stage.Present();

  // The menu emerges from white while the title rises into place and the
  // small logo brightens away.
  for (int y = 120; y >= 10; y -= 5) {
    CKQBitmapProc::FillBitmap(back, 0, 0, 240, 320, 0xFFFF);
    m_pictures.DrawBackground();
    // The fade falls by 15 a step, from (120 - 10) * 3 = 330 down to 0 at y = 10. The title is
    // drawn after it and so is not faded.
    m_stage.Fade(back, (y - 10) * 3, 0, 0);
    m_pictures.DrawTitleAt(back, 14, y);
    if (y > 60) {
      // Changes the logo itself, so the brightening adds up over the twelve steps from y = 120 to
      // y = 65.
      m_stage.Fade(&logo, 20, 1, 0x001F);
      DrawKeyedAt(back, 108, 225, &logo, 0x001F);
      m_stage.SemiBlit(back, 108, 225, &logo, 0x632C, 1, 0x001F);
    }
    m_stage.Present();
    platform::Sleep(90);
  }

  m_pictures.DrawMainMenuFrame();
  m_stage.Present();
  CKQBitmapProc::ClearBitmap(&logo);
}

MenuRequest TitleMenuScreen::Tap(platform::Point at) {
  // Nothing takes a tap during the title sequence.
  return m_introPlayed ? OnMainMenuTap(at.x, at.y) : MenuRequest::kStay;
}

MenuRequest TitleMenuScreen::OnMainMenuTap(int x, int y) {
  int entry = -1;
  for (int i = 0; i < 6; ++i) {
    if (g_menuRect[i].Contains({x, y})) {
      entry = i;
      break;
    }
  }
  if (entry < 0) {
    m_stage.PlayEffect(L"mncgenb.shw");
    return MenuRequest::kStay;
  }

  if (m_menuSel != entry) {
    // Redrawing the whole frame first puts out the entry that was lit before.
    m_pictures.DrawMainMenuFrame();
    m_pictures.DrawLit(g_menuRect[entry]);
    m_stage.Present();
    m_menuSel = entry;
    m_stage.PlayEffect(L"mncgen.shw");
    return MenuRequest::kStay;
  }

  switch (entry) {
    case kEntryNewOuting:
      return MenuRequest::kNewOutingMap;
    case kEntryResume:
      if (!m_frame.ReadSave()) {
        // The entry stays lit, so the next tap on it tries again.
        m_stage.PlayEffect(L"warn.shw");
        return MenuRequest::kStay;
      }
      return MenuRequest::kResumeMap;
    case kEntryOptions:
      return MenuRequest::kOptions;
    case kEntryCredits:
      return MenuRequest::kCredits;
    case kEntryHelp:
      return MenuRequest::kHelp;
    default:
      return MenuRequest::kQuitThroughCredits;
  }
}

void TitleMenuScreen::ShowAfresh() {
  m_pictures.LoadMenuImages();
  // A back buffer without pixels must get some before the menu frame is drawn into it.
  if (_KQBMP* back = m_stage.Back(); back != nullptr && !HoldsPixels(*back)) {
    m_stage.LoadPlain(back, L"mmb01.shk", 0, 0);
  }
  m_pictures.DrawMainMenuFrame();
  m_stage.Present();
  m_introPlayed = true;
  m_menuSel = -1;
}
