/*
 * Starts and stops the whole program on the headless backend and moves it from screen to screen by
 * pen taps. The waiting functions let headless time pass tick by tick up to a limit and then
 * report whether the wanted state came, so a stuck screen gives false and not an endless loop. No
 * state is kept here: Menu() and Game() reach into the main frame, so the program must have been
 * started before they are used.
 */
#include "program_driver.h"

#include <fstream>

#include "app/game_app.h"
#include "keep_net.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"

#if defined(__SANITIZE_ADDRESS__)
#define TIDEWICK_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested, because a compiler without __has_feature could not parse its call within the outer
// condition.
#define TIDEWICK_LEAK_CHECK 1
#endif
#endif
#ifdef TIDEWICK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace tidewick::reliability {

void StartProgramIn(const std::wstring& dir) {
  platform::Start(platform::RuntimeOptions{
      .backend = platform::BackendKind::kHeadless, .programDir = dir, .keepTraceInMemory = false});
  theApp.InitInstance();
}

void StopProgram() {
  theApp.ExitInstance();
  platform::Shutdown();
}

CMenuWnd& Menu() { return *GetMainFrame()->GetMenu(); }
CGameWnd& Game() { return *GetMainFrame()->GetGame(); }
void EditOuting(const std::function<void(OutingState&)>& edit) {
  OutingState state = Game().Rules().State();
  edit(state);
  Game().Rules() = Outing(std::move(state));
}
bool InOuting() { return Game().IsWindow(); }

uint32_t KeepNetSize() {
  if (!InOuting()) return 0;
  return static_cast<uint32_t>(tidewick::test::KeepNetCatches(Game().Rules().State().m_keepNet).size());
}

void TapAt(platform::Point point) { platform::headless::Tap(point.x, point.y); }

void ChooseMenuEntry(int entry) {
  const platform::Rect& rect = g_menuRect[entry];
  const platform::Point inside{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  TapAt(inside);
  TapAt(inside);
}

bool WaitForScreen(int32_t screen, int maxTicks) {
  // Tested before waiting, so a screen already shown costs no time. While an outing is open, the
  // menu's screen does not count. The default 200 ticks of 90 ms give up after 18 seconds.
  for (int i = 0; i < maxTicks && (InOuting() || Menu().Screen() != screen); ++i) {
    platform::headless::Wait(kMenuTickMs);
  }
  return !InOuting() && Menu().Screen() == screen;
}

bool StartOuting(bool resume) {
  if (!WaitForScreen(SCREEN_MENU)) return false;
  ChooseMenuEntry(resume ? kEntryResume : kEntryNewOuting);
  if (!WaitForScreen(resume ? SCREEN_MAP_LOAD : SCREEN_MAP_NEW, 50)) return false;
  TapAt(kMapStart);
  // A return to the main menu means no outing started, so the wait ends early.
  for (int i = 0; i < 40 && !InOuting() && Menu().Screen() != SCREEN_MENU; ++i) {
    platform::headless::Wait(kMenuTickMs);
  }
  if (!InOuting()) return false;
  platform::headless::Wait(kPlayTickMs);
  return true;
}

void SaveFromGame() {
  // Expects the menu closed: the tab toggles it, so from an open menu this tap would close it and
  // the next would miss Save.
  TapAt(kInGameMenuTab);
  TapAt(kInGameSave);
  TapAt(kInGameMenuTab);
}

bool QuitOuting() {
  if (Game().MenuState() == kMenuClosed) TapAt(kInGameMenuTab);
  if (Game().MenuState() == kMenuKeepNet) TapAt(kKeepNetClose);
  TapAt(kInGameQuit);
  return WaitForScreen(SCREEN_MENU, 100);
}

bool ReturnToMainMenu() {
  for (int attempt = 0; attempt < 20; ++attempt) {
    // A suspended outing is left to the switch below, which goes by the menu's screen, such as
    // options opened over the outing.
    if (InOuting() && !Game().Suspended()) {
      CGameWnd& game = Game();
      platform::headless::PenUp(game.Rules().State().m_penPos.x, game.Rules().State().m_penPos.y);
      // The menu tab does nothing on a result screen, so OK first begins a new cast and a later
      // attempt quits.
      if (game.Rules().State().m_state == kStateCaught || game.Rules().State().m_state == kStateLost) {
        TapAt(kResultOk);
      } else {
        QuitOuting();
      }
      continue;
    }
    switch (Menu().Screen()) {
      case SCREEN_MENU:
        if (!InOuting()) return true;
        break;
      case SCREEN_OPTIONS:
        if (WaitForOptionsShown()) TapAt(kOptionsOk);
        break;
      case SCREEN_MAP_NEW:
      case SCREEN_MAP_LOAD: TapAt(kMapBack); break;
      case SCREEN_HELP:
      case SCREEN_CREDITS: TapAt({120, 160}); break;
      default: break;
    }
    platform::headless::Wait(10 * kMenuTickMs);
  }
  // Checked once more, since the last attempt's step may have got there.
  return !InOuting() && Menu().Screen() == SCREEN_MENU;
}

bool WaitForOptionsShown() {
  for (int i = 0; i < 60 && !Menu().OptionsPanelShown(); ++i) platform::headless::Wait(kMenuTickMs);
  return Menu().OptionsPanelShown();
}

bool SetOptionsFromGame() {
  TapAt(kInGameMenuTab);
  TapAt(kInGameOptions);
  if (!WaitForOptionsShown()) return false;
  TapAt(kOptionsOk);
  for (int i = 0; i < 60 && Game().Suspended(); ++i) platform::headless::Wait(kMenuTickMs);
  if (Game().MenuState() == kMenuMain) TapAt(kInGameMenuTab);
  platform::headless::Wait(kPlayTickMs);
  return !Game().Suspended();
}

bool LeaksSoFar() {
#ifdef TIDEWICK_LEAK_CHECK
  // The recoverable check returns instead of ending the process, so it can be repeated during a
  // long run.
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

void WriteProgramFile(const std::wstring& path, const uint8_t* data, size_t size) {
  std::ofstream out(platform::ToUtf8(path), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace tidewick::reliability
