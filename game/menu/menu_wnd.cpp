/*
 * Holds the current screen as a number, passes ticks and taps to the matching object and carries
 * out the request that comes back. Show makes the ordinary change: Leave on the old screen, then
 * the new number, then Enter. An outing stops the timer and shrinks the window to nothing;
 * ShowMainMenu undoes both. Init has to succeed before the first tick, because it creates the back
 * buffer and starts the timer.
 */
#include "menu/menu_wnd.h"

#include "platform/system.h"
#include "shell/messages.h"

CMenuWnd::CMenuWnd(FrameServices& frame) : m_frame(frame), m_stage(platform::ProgramDirectory()) {}

// Returns 0 when the child window or the back buffer cannot be made, and 1 otherwise.
int CMenuWnd::Init(uint8_t /*flag*/) {
  platform::Window& frame = *platform::GetMainWnd();
  if (!CreateChild(frame, L"Zazi", frame.ClientRect(), kMenuChildId, true)) return 0;
  if (!m_stage.Open(m_frame.GetDisplay())) return 0;
  m_screen = SCREEN_INTRO;

  // Only a first run writes the settings unasked. A file that is there but
  // cannot be read is the player's: the defaults run, and it is replaced only
  // when the player confirms the options.
  const SettingsRead settings = m_stage.ReadSettings();
  if (settings == SettingsRead::kMissing) m_stage.WriteSettings();

  platform::SeedRandom(platform::GetTickCount());
  // Follows ReadSettings, as it applies the volume level found there.
  m_stage.OpenSound();
  if (settings == SettingsRead::kUnreadable) {
    m_stage.PlayEffect(L"warn.shw");
    platform::MessageBoxW(L"Could not read the settings!");
  }

  // Started last, so that the first tick finds the buffer, the settings and the sound ready.
  SetTimer(kMenuTimerId, kMenuTimerPeriodMs);
  return 1;
}

// Two numbers may share an object, as the intro and the menu do. SCREEN_NONE and SCREEN_BUSY give
// null, which makes ticks and taps go nowhere.
MenuScreen* CMenuWnd::Current() {
  switch (m_screen) {
    case SCREEN_INTRO:
    case SCREEN_MENU: return &m_titleMenu;
    case SCREEN_OPTIONS: return &m_options;
    case SCREEN_MAP_NEW:
    case SCREEN_MAP_LOAD: return &m_map;
    case SCREEN_CREDITS: return &m_credits;
    case SCREEN_HELP: return &m_help;
    default: return nullptr;
  }
}

void CMenuWnd::OnTimer(uint32_t id) {
  if (id != kMenuTimerId) return;
  if (MenuScreen* screen = Current()) Follow(screen->Tick());
}

void CMenuWnd::OnLButtonDown(uint32_t /*flags*/, platform::Point point) {
  if (MenuScreen* screen = Current()) Follow(screen->Tap(point));
}

void CMenuWnd::Follow(MenuRequest request) {
  switch (request) {
    case MenuRequest::kStay: break;
    case MenuRequest::kMainMenu: Show(SCREEN_MENU, request); break;
    case MenuRequest::kMainMenuFromMap:
      // Held while the map's transition runs, so that nothing reaches a screen meanwhile.
      m_screen = SCREEN_BUSY;
      m_map.ReturnToMenuFromMap();
      // The screen number is still SCREEN_BUSY here, so Show calls no Leave and only enters the
      // menu.
      Show(SCREEN_MENU, request);
      break;
    case MenuRequest::kNewOutingMap:
      // Frees the menu's pictures before the map loads its own; the menu stays in the back buffer
      // for the map's transition.
      ReleaseFrontImages();
      Show(SCREEN_MAP_NEW, request);
      break;
    case MenuRequest::kResumeMap:
      ReleaseFrontImages();
      Show(SCREEN_MAP_LOAD, request);
      break;
    case MenuRequest::kOptions: Show(SCREEN_OPTIONS, request); break;
    case MenuRequest::kCredits: Show(SCREEN_CREDITS, request); break;
    case MenuRequest::kQuitThroughCredits:
      // Here the release comes second, so the pictures are still held while the credits are
      // entered.
      Show(SCREEN_CREDITS, request);
      ReleaseFrontImages();
      break;
    case MenuRequest::kHelp: Show(SCREEN_HELP, request); break;
    case MenuRequest::kStartNewOuting: StartOuting(false); break;
    case MenuRequest::kStartResumedOuting: StartOuting(true); break;
    case MenuRequest::kBackToOuting:
      // Leaves the options first; with the timer then stopped, the menu does not tick while the
      // outing goes on.
      Show(SCREEN_MENU, request);
      KillTimer(kMenuTimerId);
      m_frame.CloseOptions();
      break;
    case MenuRequest::kQuit: Quit(); break;
  }
}

// The number changes between the two calls, so Enter already runs with the new screen as the
// current one.
void CMenuWnd::Show(int32_t screen, MenuRequest why) {
  if (MenuScreen* leaving = Current()) leaving->Leave();
  m_screen = screen;
  if (MenuScreen* entering = Current()) entering->Enter(why);
}

void CMenuWnd::ReleaseFrontImages() {
  m_pictures.Release();
  m_options.ReleaseImages();
}

void CMenuWnd::StartOuting(bool resume) {
  // Leaves the map and makes Current null, so a late tick or tap reaches no screen.
  Show(SCREEN_NONE, MenuRequest::kStay);
  KillTimer(kMenuTimerId);
  MoveWindow(0, 0, 0, 0, false);
  if (!resume) {
    m_frame.NewGame(m_outingChoice.Scene(), m_outingChoice.Hour());
    return;
  }
  // A result of 0 means that the outing did not load.
  if (m_frame.LoadGame(m_outingChoice.Scene(), m_outingChoice.Hour()) != 0) return;
  // The save vanished or would not load: back to the menu rather than a hidden, stopped front end.
  ShowMainMenu();
  m_stage.PlayEffect(L"warn.shw");
}

void CMenuWnd::Quit() {
  // Leave runs while the back buffer still exists; ShutDown releases it.
  Show(SCREEN_NONE, MenuRequest::kStay);
  ShutDown();
  if (platform::Window* frame = platform::GetMainWnd()) frame->SendMessageW(UM_EXIT_PROGRAM);
}

void CMenuWnd::ShutDown() {
  m_screen = SCREEN_NONE;
  KillTimer(kMenuTimerId);
  m_stage.Close();
}

// Sets the screen directly, without a Leave for the one before, and restores the size and timer
// that StartOuting took away.
void CMenuWnd::ShowMainMenu() {
  MoveWindow(0, 0, 240, 320, false);
  m_screen = SCREEN_MENU;
  m_titleMenu.ShowAfresh();
  SetTimer(kMenuTimerId, kMenuTimerPeriodMs);
}

void CMenuWnd::ShowOptionsOverlay(_KQBMP* gameScreen) {
  if (MenuScreen* leaving = Current()) leaving->Leave();
  m_screen = SCREEN_OPTIONS;
  m_options.EnterOverOuting(gameScreen);
  // The timer is stopped during an outing, and the panel needs ticks to slide in.
  SetTimer(kMenuTimerId, kMenuTimerPeriodMs);
}
