/*
 * Holds both help pictures from Enter to Leave and steps from page 0 to page 1 to the main menu,
 * one tap at a time.
 */
#include "menu/help_screen.h"

void HelpScreen::Enter(MenuRequest /*why*/) {
  m_stage.PlayEffect(L"mncopt.shw");
  LoadHelp();
  m_helpPage = 0;
}

void HelpScreen::LoadHelp() {
  CKQBitmapProc::ClearBitmap(&m_helpMain);
  CKQBitmapProc::LoadJPEG(m_stage.FilePath(L"mnhp.shj").c_str(), &m_helpMain);
  CKQBitmapProc::LoadJPEG(m_stage.FilePath(L"subhelp.shj").c_str(), &m_helpSub);
}

MenuRequest HelpScreen::Tick() {
  // The pictures go to the display as they are; the back buffer keeps the menu.
  if (m_helpPage == 0) m_stage.PresentBitmap(&m_helpMain);
  if (m_helpPage == 1) m_stage.PresentBitmap(&m_helpSub);
  return MenuRequest::kStay;
}

MenuRequest HelpScreen::Tap(platform::Point /*at*/) {
  if (m_helpPage == 0) {
    m_helpPage = 1;
    return MenuRequest::kStay;
  }
  // The page stays at 1 here; the pictures are freed in Leave.
  return MenuRequest::kMainMenu;
}

void HelpScreen::Leave() {
  ReleaseHelp();
  // Matches neither page, so a Tick outside a visit presents nothing.
  m_helpPage = -1;
}

void HelpScreen::ReleaseHelp() {
  CKQBitmapProc::ClearBitmap(&m_helpMain);
  CKQBitmapProc::ClearBitmap(&m_helpSub);
}
