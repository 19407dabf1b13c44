// One play tick as the window sees it: the rules advance, then the frame is
// composed in the back buffer in the order the rules' steps come, the cues
// are played and the frame is presented.
#include "play/game_wnd.h"
#include "settings/settings.h"
#include "shell/sprite_drawing.h"

void CGameWnd::OnTimer(uint32_t id) {
  if (m_suspended || m_menuState != kMenuClosed) return;
  if (id != kPlayTimerId) {
    platform::Window::OnTimer(id);
    return;
  }
  const TickOutcome out = m_outing.Tick(g_settings.nTimeSpeed);
  if (out.resultScreen) {
    DrawResultScreen(out.result);
    Present(m_back);
    return;
  }

  const OutingState& rules = m_outing.State();
  CKQBitmapProc::Blit(&m_back, 0, 0, &m_scene[out.sceneFrame], rules.m_viewX, 0, 240, 320, 0, 0);
  DrawKeyedAt(&m_back, 235 - rules.m_viewX, 320 - static_cast<int>(m_rod.dwHeight), &m_rod, 31);
  DrawAngler(out.angler);
  if (out.landed) {
    // The catch is complete: the result screen comes next tick, over this frame.
    SetUnsaved(true);
    PlayCues(out);
    return;
  }
  DrawUnderwaterWindow(out);
  ApplyLighting(out.clockShown);
  if (out.chemLight) DrawAt(&m_back, 33, out.chemLightY, &m_chemLight);
  TensionGauge();
  DrawNumber(out.lineLength, m_back, 30, 303, 0);
  DrawNumber(rules.m_points, m_back, 150, 13, 1);
  DrawKeyedAt(&m_back, 168, 0, &m_menuTab, 31);
  DrawClockFace(out.clockShown);

  PlayCues(out);
  Present(m_back);
  platform::Window::OnTimer(id);
}

void CGameWnd::DrawUnderwaterWindow(const TickOutcome& out) {
  if (!out.underwater) return;
  const int bob = m_outing.State().m_floatBob;
  DrawAt(&m_back, 10, 35, &m_underwater[out.underwaterFrame]);
  const int floatWidth = static_cast<int>(m_floatClose.dwWidth);
  if (out.floatLifted)
    CKQBitmapProc::Blit(&m_back, 33, 60 - bob, &m_floatClose, 0, 0, floatWidth, bob + 10, 0, 0);
  else
    CKQBitmapProc::Blit(&m_back, 33, bob + 50, &m_floatClose, 0, 0, floatWidth, 20 - bob, 0, 0);
}

void CGameWnd::TensionGauge() {
  const float tension = m_outing.State().m_tension;
  int t = static_cast<int>(tension);
  if (t > 100) t = 100;
  if (tension > 100.0f) {
    m_gaugeBlink = !m_gaugeBlink;
    DrawAt(&m_back, 3, 215, &m_gaugeFrame);
  } else {
    m_gaugeBlink = 1;
    DrawKeyedAt(&m_back, 3, 215, &m_gaugeFrame, 0xFFDF);
  }
  if (m_gaugeBlink)
    CKQBitmapProc::Blit(&m_back, 4, 316 - t, &m_gaugeBar, 0, 0, static_cast<int>(m_gaugeBar.dwWidth), t, 0, 0);
}
