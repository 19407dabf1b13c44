// The in-game menu: the panel sliding in from the right, its bait and float
// panels, the way to the options overlay and the way out of an outing.
#include "shell/messages.h"
#include "play/game_wnd.h"
#include "menu_layout.h"
#include "platform/system.h"
#include "platform/window.h"

namespace {

using namespace menu_layout;

constexpr uint16_t kKeyPanel = 0xF800;
constexpr int kSlideStep = 10;
constexpr int kQuitFadeFrames = 10;

// The baits' tap rows on the bait panel, their price per cast and where the
// number of casts the points pay for is shown.
struct BaitChoice {
  int top;
  int bottom;
  uint32_t cost;
  int castsY;
};
constexpr BaitChoice kBaitChoices[4] = {{63, 89, 0, 0}, {91, 116, 4, 100}, {118, 151, 5, 127}, {153, 182, 7, 162}};
constexpr int kBaitIconY[4] = {62, 90, 117, 152};

void SendToFrame(uint32_t message) {
  platform::Window* frame = platform::GetMainWnd();
  if (frame != nullptr) frame->SendMessageW(message, 0, 0);
}

// The panel and its two small icons with the panel's left edge at column `left`.
void DrawPanelAt(CGameWnd& game, int left) {
  CKQBitmapProc::Blit(&game.m_saved, left, 0, &game.m_choice, 0, 0, 0, 0, 1, kKeyPanel);
  CKQBitmapProc::Blit(&game.m_saved, left + 24, 33, &game.m_baitIcon[game.m_bait][1], 0, 0, 0, 0, 1, kKeyBlue);
  CKQBitmapProc::Blit(&game.m_saved, left + 29, 75, &game.m_floatIcon[game.m_float][1], 0, 0, 0, 0, 1, kKeyBlue);
}

}  // namespace

void CGameWnd::DrawMenu() {
  DrawPanelAt(*this, 240 - static_cast<int>(m_choice.dwWidth));
  Present(m_saved);
}

void CGameWnd::OpenMenu() {
  const int width = static_cast<int>(m_choice.dwWidth);
  CKQBitmapProc::Blit(&m_saved, 0, 0, &m_back, 0, 0, 0, 0, 0, 0);
  // The picture under the panel is not restored between frames: the panel covers its own trail.
  for (int k = 0; k < width; k += kSlideStep) {
    DrawPanelAt(*this, 240 - k);
    Present(m_saved);
  }
  DrawMenu();
  m_menuState = kMenuMain;
}

void CGameWnd::OnMenuTap(int x, int y) {
  if (m_menuState == kMenuKeepNet) {
    OnKeepNetTap(x, y);
    return;
  }
  const int width = static_cast<int>(m_choice.dwWidth);
  if (x > 200 && y < 20) {
    for (int k = 0; k < width; k += kSlideStep) {
      CKQBitmapProc::Blit(&m_saved, 0, 0, &m_back, 0, 0, 0, 0, 0, 0);
      DrawPanelAt(*this, 240 - width + k);
      Present(m_saved);
    }
    m_menuState = kMenuClosed;
    return;
  }
  if (x > 200 && Within(y, 260, 277)) {
    for (int i = 0; i < kQuitFadeFrames; ++i) {
      m_bmpProc.FadeImage(&m_saved, static_cast<int16_t>(kFadeStep * i), 0, 0);
      Present(m_saved);
    }
    if (!EndOuting()) platform::MessageBoxW(L"Destroy failed!");
    return;
  }

  if (m_menuState == kMenuMain) {
    if (!Within(x, 164, 233)) return;
    if (Within(y, 38, 58)) {
      DrawBaitPanel();
      m_menuState = kMenuBait;
    } else if (Within(y, 83, 103)) {
      DrawFloatPanel();
      m_menuState = kMenuFloat;
    } else if (Within(y, 127, 147)) {
      ShowKeepNet();
      m_menuState = kMenuKeepNet;
    } else if (Within(y, 173, 193)) {
      SendToFrame(UM_SHOW_OPTIONS);
    } else if (Within(y, 219, 239)) {
      CKQBitmapProc::Blit(&m_saved, 163, 218, &m_titleSave, 0, 0, 0, 0, 0, 0);
      Present(m_saved);
      // The player is told nothing either way; a failed save leaves the last one intact.
      SaveGame();
      PlaySoundFile(L"mncmap.shw");
      DrawMenu();
      m_menuState = kMenuMain;
    }
    return;
  }

  if (m_menuState == kMenuBait) {
    if (Within(x, 164, 233) && Within(y, 38, 58)) {
      DrawMenu();
      m_menuState = kMenuMain;
      return;
    }
    if (!Within(x, 186, 216)) return;
    for (int bait = 0; bait < 4; ++bait) {
      const BaitChoice& choice = kBaitChoices[bait];
      if (!Within(y, choice.top, choice.bottom)) continue;
      if (m_points < choice.cost) return;
      m_bait = bait;
      DrawMenu();
      m_menuState = kMenuMain;
      return;
    }
    return;
  }

  if (m_menuState == kMenuFloat) {
    if (Within(x, 164, 233) && Within(y, 83, 103)) {
      DrawMenu();
      m_menuState = kMenuMain;
    }
    if (Within(x, 184, 194) && Within(y, 116, 159)) {
      m_float = 0;
      DrawMenu();
      m_menuState = kMenuMain;
    }
    if (Within(x, 204, 214) && Within(y, 116, 159)) {
      m_float = 1;
      DrawMenu();
      m_menuState = kMenuMain;
    }
  }
}

void CGameWnd::DrawBaitPanel() {
  CKQBitmapProc::Blit(&m_saved, 163, 37, &m_titleBait, 0, 0, 0, 0, 0, 0);
  CKQBitmapProc::Blit(&m_saved, 165, 59, &m_bgBait, 0, 0, 0, 0, 0, 0);
  CKQBitmapProc::Blit(&m_saved, 164, 33, &m_baitIcon[m_bait][1], 0, 0, 0, 0, 1, kKeyBlue);
  for (int bait = 0; bait < 4; ++bait) {
    CKQBitmapProc::Blit(&m_saved, 175, kBaitIconY[bait], &m_baitIcon[bait][0], 0, 0, 0, 0, 1, kKeyBlue);
  }
  for (int bait = 1; bait < 4; ++bait) {
    DrawNumber(m_points / kBaitChoices[bait].cost, m_saved, 210, kBaitChoices[bait].castsY, 0);
  }
  Present(m_saved);
}

void CGameWnd::DrawFloatPanel() {
  CKQBitmapProc::Blit(&m_saved, 163, 82, &m_titleFloat, 0, 0, 0, 0, 0, 0);
  CKQBitmapProc::Blit(&m_saved, 165, 104, &m_bgFloat, 0, 0, 0, 0, 0, 0);
  CKQBitmapProc::Blit(&m_saved, 169, 75, &m_floatIcon[m_float][1], 0, 0, 0, 0, 1, kKeyBlue);
  CKQBitmapProc::Blit(&m_saved, 185, 117, &m_floatIcon[0][0], 0, 0, 0, 0, 1, kKeyBlue);
  CKQBitmapProc::Blit(&m_saved, 205, 117, &m_floatIcon[1][0], 0, 0, 0, 0, 1, kKeyBlue);
  Present(m_saved);
}

_KQBMP* CGameWnd::Suspend() {
  KillTimer(kPlayTimerId);
  ShowWindow(platform::kShowMinimize);
  m_suspended = 1;
  return &m_saved;
}

int CGameWnd::Resume() {
  SetTimer(kPlayTimerId, kPlayTimerPeriodMs);
  ShowWindow(platform::kShowDefault);
  m_suspended = 0;
  return 1;
}

int CGameWnd::EndOuting() {
  KillTimer(kPlayTimerId);
  FreeKeepNet();
  const bool destroyed = DestroyWindow();
  SendToFrame(UM_RETURN_TO_MENU);
  return destroyed ? 1 : 0;
}
