/*
 * Keeps the menu background, its lit version and the title for the screens that share them, and
 * draws them into the stage's back buffer. Loading ends with the brightness step, and Release
 * empties the three records.
 */
#include "menu/menu_pictures.h"

#include "shell/sprite_drawing.h"

namespace {

// White is the title's transparent colour; loading, fading and drawing have to use the same key.
constexpr uint16_t kTitleKey = 0xFFFF;

}  // namespace

void MenuPictures::LoadMenuImages() {
  if (!HoldsPixels(m_menuBack)) m_stage.LoadPlain(&m_menuBack, L"mmb01.shk", 0, 0);
  if (!HoldsPixels(m_menuLit)) m_stage.LoadPlain(&m_menuLit, L"mmb01p.shk", 0, 0);
  if (!HoldsPixels(m_title)) m_stage.LoadPlain(&m_title, L"twslg01.shk", 1, kTitleKey);
  Brighten();
}

// Loads without looking at what the records hold, so they should have been released before.
void MenuPictures::LoadTitleAndMenuImages() {
  m_stage.LoadPlain(&m_title, L"twslg01.shk", 1, kTitleKey);
  m_stage.LoadPlain(&m_menuBack, L"mmb01.shk", 0, 0);
  m_stage.LoadPlain(&m_menuLit, L"mmb01p.shk", 0, 0);
  Brighten();
}

// Read from the file again because a fade changes the pixels themselves; fading the old picture
// would add to the earlier change.
void MenuPictures::ReloadTitle() {
  CKQBitmapProc::ClearBitmap(&m_title);
  m_stage.LoadPlain(&m_title, L"twslg01.shk", 1, kTitleKey);
  m_stage.AdjustBrightness(&m_title, 1, kTitleKey);
}

void MenuPictures::Brighten() {
  m_stage.AdjustBrightness(&m_menuBack, 0, 0);
  m_stage.AdjustBrightness(&m_menuLit, 0, 0);
  m_stage.AdjustBrightness(&m_title, 1, kTitleKey);
}

void MenuPictures::Release() {
  CKQBitmapProc::ClearBitmap(&m_menuBack);
  CKQBitmapProc::ClearBitmap(&m_menuLit);
  CKQBitmapProc::ClearBitmap(&m_title);
}

void MenuPictures::DrawMainMenuFrame() {
  DrawBackground();
  DrawTitleAt(m_stage.Back(), 14, 6);
}

void MenuPictures::DrawBackground() { DrawAt(m_stage.Back(), 0, 0, &m_menuBack); }

void MenuPictures::DrawTitleAt(_KQBMP* dst, int x, int y) { DrawKeyedAt(dst, x, y, &m_title, kTitleKey); }

// Source and target share their coordinates, so the lit picture has to match the background place
// for place.
void MenuPictures::DrawLit(const platform::Rect& rect) {
  CKQBitmapProc::Blit(m_stage.Back(), rect.left, rect.top, &m_menuLit, rect.left, rect.top, rect.Width(),
                      rect.Height(), 0, 0);
}
