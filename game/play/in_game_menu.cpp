// The in-game menu: the panel sliding in from the right, its bait and float
// panels, the way to the options overlay and the way out of an outing.
#include <iterator>

#include "menu_layout.h"
#include "platform/system.h"
#include "platform/window.h"
#include "play/game_wnd.h"
#include "play/in_game_menu_layout.h"
#include "play/touch_layout.h"
#include "shell/messages.h"
#include "shell/sprite_drawing.h"

namespace {

using namespace menu_layout;
using namespace in_game_menu_layout;

constexpr uint16_t kKeyPanel = 0xF800;
constexpr int kSlideStep = 10;
constexpr int kQuitFadeFrames = 10;

// Where the number of casts the points pay for is shown, and the baits' icons.
static_assert(std::size(kBaitRows) == kBaitCount && std::size(kFloats) == kFloatCount);

constexpr int kBaitCastsY[kBaitCount] = {0, 100, 127, 162};
constexpr int kBaitIconY[kBaitCount] = {62, 90, 117, 152};

void SendToFrame(uint32_t message) {
  platform::Window* frame = platform::GetMainWnd();
  if (frame != nullptr) frame->SendMessageW(message, 0, 0);
}

}  // namespace

// The panel and its two small icons with the panel's left edge at column `left`.
void CGameWnd::DrawPanelAt(int left) {
  const OutingState& rules = m_outing.State();
  DrawKeyedAt(&m_saved, left, 0, &m_choice, kKeyPanel);
  DrawKeyedAt(&m_saved, left + 24, 33, &m_baitIcon[rules.m_bait][1], kKeyBlue);
  DrawKeyedAt(&m_saved, left + 29, 75, &m_floatIcon[rules.m_float][1], kKeyBlue);
}

void CGameWnd::DrawMenu() {
  DrawPanelAt(240 - static_cast<int>(m_choice.dwWidth));
  Present(m_saved);
}

void CGameWnd::OpenMenu() {
  const int width = static_cast<int>(m_choice.dwWidth);
  DrawAt(&m_saved, 0, 0, &m_back);
  // The picture under the panel is not restored between frames: the panel covers its own trail.
  for (int k = 0; k < width; k += kSlideStep) {
    DrawPanelAt(240 - k);
    Present(m_saved);
  }
  DrawMenu();
  m_menuState = kMenuMain;
}

void CGameWnd::OnMenuKey() {
  // Outside an outing, or under the options overlay, the key means nothing.
  if (!IsWindow() || m_suspended) return;
  // The menu tab and the panels' close button share the top right corner.
  static_assert(touch_layout::kMenuTab.Contains(kClose.Centre().x, kClose.Centre().y));
  const platform::Point at = m_menuState == kMenuKeepNet ? kKeepNetClose.Centre() : kClose.Centre();
  OnLButtonDown(platform::kPenButtonDown, at);
  OnLButtonUp(0, at);
}

void CGameWnd::OnMenuTap(int x, int y) {
  if (m_menuState == kMenuKeepNet) {
    if (OnKeepNetTap(x, y)) {
      DrawMenu();
      m_menuState = kMenuMain;
    }
    return;
  }
  if (kClose.Contains(x, y)) {
    CloseMenu();
    return;
  }
  if (kQuit.Contains(x, y)) {
    QuitOuting();
    return;
  }
  if (m_menuState == kMenuMain) OnMainPanelTap(x, y);
  else if (m_menuState == kMenuBait) OnBaitPanelTap(x, y);
  else if (m_menuState == kMenuFloat) OnFloatPanelTap(x, y);
}

void CGameWnd::CloseMenu() {
  const int width = static_cast<int>(m_choice.dwWidth);
  for (int k = 0; k < width; k += kSlideStep) {
    DrawAt(&m_saved, 0, 0, &m_back);
    DrawPanelAt(240 - width + k);
    Present(m_saved);
  }
  m_menuState = kMenuClosed;
}

void CGameWnd::QuitOuting() {
  for (int i = 0; i < kQuitFadeFrames; ++i) {
    m_bmpProc.FadeImage(&m_saved, static_cast<int16_t>(kFadeStep * i), 0, 0);
    Present(m_saved);
  }
  if (!EndOuting()) platform::MessageBoxW(L"Destroy failed!");
}

void CGameWnd::OnMainPanelTap(int x, int y) {
  if (kBait.Contains(x, y)) {
    DrawBaitPanel();
    m_menuState = kMenuBait;
  } else if (kFloat.Contains(x, y)) {
    DrawFloatPanel();
    m_menuState = kMenuFloat;
  } else if (kKeepNet.Contains(x, y)) {
    ShowKeepNet();
    m_menuState = kMenuKeepNet;
  } else if (kOptions.Contains(x, y)) {
    SendToFrame(UM_SHOW_OPTIONS);
  } else if (kSave.Contains(x, y)) {
    DrawAt(&m_saved, 163, 218, &m_titleSave);
    Present(m_saved);
    // A failed save leaves the last one intact, but the player must not
    // believe this outing is kept; the outing itself goes on either way.
    if (SaveGame()) {
      PlaySoundFile(L"mncmap.shw");
    } else {
      PlaySoundFile(L"warn.shw");
      platform::MessageBoxW(L"Could not save the outing!");
    }
    DrawMenu();
    m_menuState = kMenuMain;
  }
}

void CGameWnd::OnBaitPanelTap(int x, int y) {
  if (kBait.Contains(x, y)) {
    DrawMenu();
    m_menuState = kMenuMain;
    return;
  }
  for (int bait = 0; bait < kBaitCount; ++bait) {
    if (!kBaitRows[bait].Contains(x, y)) continue;
    if (!m_outing.ChooseBait(bait)) return;
    DrawMenu();
    m_menuState = kMenuMain;
    return;
  }
}

void CGameWnd::OnFloatPanelTap(int x, int y) {
  if (kFloat.Contains(x, y)) {
    DrawMenu();
    m_menuState = kMenuMain;
    return;
  }
  for (int choice = 0; choice < kFloatCount; ++choice) {
    if (!kFloats[choice].Contains(x, y)) continue;
    m_outing.ChooseFloat(choice);
    DrawMenu();
    m_menuState = kMenuMain;
    return;
  }
}

void CGameWnd::DrawBaitPanel() {
  DrawAt(&m_saved, 163, 37, &m_titleBait);
  DrawAt(&m_saved, 165, 59, &m_bgBait);
  DrawKeyedAt(&m_saved, 164, 33, &m_baitIcon[m_outing.State().m_bait][1], kKeyBlue);
  for (int bait = 0; bait < kBaitCount; ++bait) {
    DrawKeyedAt(&m_saved, 175, kBaitIconY[bait], &m_baitIcon[bait][0], kKeyBlue);
  }
  for (int bait = 1; bait < kBaitCount; ++bait) {
    DrawNumber(m_outing.CastsPaidFor(bait), m_saved, 210, kBaitCastsY[bait], 0);
  }
  Present(m_saved);
}

void CGameWnd::DrawFloatPanel() {
  DrawAt(&m_saved, 163, 82, &m_titleFloat);
  DrawAt(&m_saved, 165, 104, &m_bgFloat);
  DrawKeyedAt(&m_saved, 169, 75, &m_floatIcon[m_outing.State().m_float][1], kKeyBlue);
  DrawKeyedAt(&m_saved, 185, 117, &m_floatIcon[0][0], kKeyBlue);
  DrawKeyedAt(&m_saved, 205, 117, &m_floatIcon[1][0], kKeyBlue);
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
  SetUnsaved(false);
  platform::KeepScreenOn(false);
  KillTimer(kPlayTimerId);
  m_outing.FreeKeepNet();
  const bool destroyed = DestroyWindow();
  SendToFrame(UM_RETURN_TO_MENU);
  return destroyed ? 1 : 0;
}
