// The pen during play: what the rules make of a touch, followed up by the
// window (a new cast, the menu), and the moves the pull step reads.
#include "platform/sound.h"
#include "platform/system.h"
#include "play/game_wnd.h"

void CGameWnd::OnLButtonDown(uint32_t flags, platform::Point point) {
  if (m_suspended) return;
  PlaySoundFile(L"mncgen.shw");
  if (m_menuState != kMenuClosed) {
    OnMenuTap(point.x, point.y);
    return;
  }
  switch (m_outing.PenDown({point.x, point.y})) {
    case TapResult::kNone:
      return;
    case TapResult::kNewCast:
      NewCast();
      return;
    case TapResult::kOpenMenu:
      OpenMenu();
      return;
    case TapResult::kHolding:
      platform::Window::OnLButtonDown(flags, point);
      return;
  }
}

void CGameWnd::OnLButtonUp(uint32_t flags, platform::Point point) {
  if (m_suspended) return;
  m_outing.PenUp();
  if (m_menuState == kMenuClosed) platform::Window::OnLButtonUp(flags, point);
}

void CGameWnd::OnMouseMove(uint32_t flags, platform::Point point) {
  m_outing.PenMove({point.x, point.y});
  platform::Window::OnMouseMove(flags, point);
}

void CGameWnd::NewCast() {
  m_outing.NewCast(platform::GetTickCount());
  platform::PlaySoundW(nullptr, 0);
}
