// Process services: program path, time, the runtime's random generator, message boxes, exit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime_options.h"

namespace platform {

// Full path of the running program, never shortened: a cut path would name
// another folder. With --dir, or installed apart from its pack, the program is
// taken to live in the pack's directory.
std::wstring GetModuleFileNameW();
// The program directory with a trailing separator: where the game names its
// files. What is written there may go to a folder of the user's instead
// (RuntimeOptions::userDir, and the installed lookup beside it).
std::wstring ProgramDirectory();
// The program directory a Start with these options will give: where a program
// looks for its files before it opens a window.
std::wstring ProgramDirectory(const RuntimeOptions& options);

// Where the files the program writes go, with a trailing separator: the
// program directory, or the user's folder beside an installed pack. Empty
// when no folder can be named.
std::wstring WritableDirectory();

uint32_t GetTickCount();
// The processor time this process has used so far, all its threads, in seconds.
double ProcessCpuSeconds();
void Sleep(uint32_t ms);

// The classic linear congruential generator: state = state * 214013 + 2531011,
// result (state >> 16) & 0x7FFF; the same game for the same seed everywhere.
void SeedRandom(uint32_t seed);
int Random();
constexpr int kRandomMax = 0x7FFF;

// Shows a text with an OK button; blocks until dismissed (headless: at once).
void MessageBoxW(const std::wstring& text);

// Whether the player would lose progress if the program ended now. While it
// does, closing the window asks first and the page asks before it is left.
// Traced as "unsaved 1" or "unsaved 0": callers tell changes only.
void SetUnsavedProgress(bool unsaved);
// Keeps the screen from blanking or the device from sleeping while on: a
// player watching a float touches nothing for minutes. Traced as "screen-on".
void KeepScreenOn(bool on);

// Ends the program in an orderly way: the trace is flushed, the backend shut
// down and the process exits with status 0. Callers close the display first.
[[noreturn]] void ExitProgram(uint32_t code);

}  // namespace platform
