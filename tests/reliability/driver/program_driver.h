// Drives the running program as a player does, by taps where the screens take
// them. Shared by the reliability tests, the soak and the fuzz targets, which
// all run the whole program in-process on the headless backend.
#pragma once

#include <functional>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/main_frame.h"
#include "menu/main_menu_layout.h"
#include "menu/map_layout.h"
#include "menu/menu_wnd.h"
#include "menu/options_layout.h"
#include "platform/window.h"
#include "play/game_wnd.h"
#include "play/in_game_menu_layout.h"
#include "play/touch_layout.h"

namespace tidewick::reliability {

constexpr uint32_t kPlayTickMs = 50;
constexpr uint32_t kMenuTickMs = 90;

// Tap points inside the hit areas of the screens.
// The tab both opens the closed menu and closes the open one.
constexpr platform::Point kInGameMenuTab = in_game_menu_layout::kClose.Centre();
constexpr platform::Point kInGameBait = in_game_menu_layout::kBait.Centre();
constexpr platform::Point kInGameFloat = in_game_menu_layout::kFloat.Centre();
constexpr platform::Point kInGameKeepNet = in_game_menu_layout::kKeepNet.Centre();
constexpr platform::Point kInGameOptions = in_game_menu_layout::kOptions.Centre();
constexpr platform::Point kInGameSave = in_game_menu_layout::kSave.Centre();
constexpr platform::Point kInGameQuit = in_game_menu_layout::kQuit.Centre();
constexpr platform::Point kKeepNetPrevious = in_game_menu_layout::kKeepNetPrevious.Centre();
constexpr platform::Point kKeepNetClose = in_game_menu_layout::kKeepNetClose.Centre();
constexpr platform::Point kKeepNetNext = in_game_menu_layout::kKeepNetNext.Centre();
// Inside the OK areas of both the Caught and the Lost screen.
constexpr platform::Point kResultOk = touch_layout::kCaughtOk.Centre();
constexpr platform::Point kMapStart = map_layout::kStartButton.Centre();
constexpr platform::Point kMapBack = map_layout::kBackButton.Centre();
constexpr platform::Point kOptionsOk = options_layout::OnScreen(options_layout::kOkButton).Centre();
static_assert(touch_layout::kMenuTab.Contains(kInGameMenuTab.x, kInGameMenuTab.y));
static_assert(touch_layout::kLostOk.Contains(kResultOk.x, kResultOk.y));

// The program's start-up in `dir` outside a test fixture (the soak, fuzz
// targets); no trace is kept in memory, so that long runs do not grow with it.
void StartProgramIn(const std::wstring& dir);
void StopProgram();

CMenuWnd& Menu();
CGameWnd& Game();
// The running outing's rules changed as a test's situation needs, everything else kept.
void EditOuting(const std::function<void(OutingState&)>& edit);
bool InOuting();
// Catches in the keep net of the outing under way (0 outside one).
uint32_t KeepNetSize();

void TapAt(platform::Point point);
// Light a main-menu entry, then carry it out.
void ChooseMenuEntry(int entry);

// Lets the front end run until it shows `screen`; false when it does not come in time.
bool WaitForScreen(int32_t screen, int maxTicks = 200);
// From the main menu through the map into an outing at the map's default spot
// and time; false when none starts (the front end then shows the main menu).
bool StartOuting(bool resume);
// In-game menu, Save, and the menu closed again.
void SaveFromGame();
// In-game menu, Quit, and the front end back at its main menu; false if it does not come.
bool QuitOuting();
// From wherever the program is, by the way out each screen offers, back to
// the main menu; false when it does not get there.
bool ReturnToMainMenu();
// Lets the options panel slide in; false when it does not settle in time.
bool WaitForOptionsShown();
// Options opened over the outing, shown, and closed with OK; false if they do not come and go.
bool SetOptionsFromGame();

// Under LeakSanitizer, whether memory has been lost so far (reported on
// stderr); false in builds without it.
bool LeaksSoFar();

// Puts bytes into a file (created or emptied) beside the program.
void WriteProgramFile(const std::wstring& path, const uint8_t* data, size_t size);

}  // namespace tidewick::reliability
