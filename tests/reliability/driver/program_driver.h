// Drives the running program as a player does, by taps where the screens take
// them. Shared by the reliability tests, the soak and the fuzz targets, which
// all run the whole program in-process on the headless backend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/main_frame.h"
#include "menu/menu_wnd.h"
#include "platform/window.h"
#include "play/game_wnd.h"

namespace tidewick::reliability {

constexpr uint32_t kPlayTickMs = 50;
constexpr uint32_t kMenuTickMs = 90;

// Tap points inside the hit areas of the screens.
constexpr platform::Point kInGameMenuTab{220, 8};
constexpr platform::Point kInGameBait{180, 45};
constexpr platform::Point kInGameFloat{180, 90};
constexpr platform::Point kInGameKeepNet{180, 135};
constexpr platform::Point kInGameOptions{180, 183};
constexpr platform::Point kInGameSave{180, 228};
constexpr platform::Point kInGameQuit{220, 268};
constexpr platform::Point kKeepNetPrevious{66, 297};
constexpr platform::Point kKeepNetClose{116, 297};
constexpr platform::Point kKeepNetNext{168, 297};
constexpr platform::Point kResultOk{222, 304};
constexpr platform::Point kMapStart{145, 300};
constexpr platform::Point kMapBack{23, 274};
constexpr platform::Point kOptionsOk{150, 270};

constexpr int kEntryNewOuting = 0;
constexpr int kEntryResume = 1;
constexpr int kEntryOptions = 2;
constexpr int kEntryCredits = 3;
constexpr int kEntryHelp = 4;
constexpr int kEntryQuit = 5;

// The program's start-up in `dir` outside a test fixture (the soak, fuzz
// targets); no trace is kept in memory, so that long runs do not grow with it.
void StartProgramIn(const std::wstring& dir);
void StopProgram();

CMenuWnd& Menu();
CGameWnd& Game();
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
