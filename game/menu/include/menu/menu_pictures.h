// The title and the main menu's pictures, which the title sequence, the main
// menu and every screen that returns to it draw.
#pragma once

#include "kqlib.h"
#include "menu/menu_stage.h"
#include "platform/window.h"

class MenuPictures {
 public:
  explicit MenuPictures(MenuStage& stage) : m_stage(stage) {}

  // Those not held are read, then all brightened.
  void LoadMenuImages();
  // All three read whole, the title first, then brightened.
  void LoadTitleAndMenuImages();
  // The title read afresh and brightened alone.
  void ReloadTitle();
  void Release();

  // The menu picture with the title logo, into the back buffer.
  void DrawMainMenuFrame();
  void DrawTitleAt(_KQBMP* dst, int x, int y);
  // The menu's entry `rect` lit, into the back buffer.
  void DrawLit(const platform::Rect& rect);
  // The menu picture alone, into the back buffer.
  void DrawBackground();

 private:
  void Brighten();

  MenuStage& m_stage;
  _KQBMP m_title;
  _KQBMP m_menuBack;
  _KQBMP m_menuLit;
};
