// Driving the headless backend: the script commands as calls, and what it recorded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::headless {

uint32_t Now();
// Lets ms of virtual time pass; timers fire on the way at exact multiples of their period.
void Wait(uint32_t ms);
// Stylus events at display points, delivered at once to the visible window under the pen.
void PenDown(int x, int y);
void PenMove(int x, int y);
void PenUp(int x, int y);
void Tap(int x, int y);

// Makes the creation of windows with this title fail from now until Start,
// as a window system out of resources would.
void RefuseWindowsTitled(const std::wstring& title);

// How many timer expiries have been delivered since Start.
uint64_t TimerExpiries();

// The display as presented last, 240 x 320 RGB565, row by row from the top left.
const uint16_t* DisplayPixels();
uint32_t DisplayCrc();
bool WriteScreenshot(const std::string& path);

// Every trace line so far ("<ms> <event> <fields>"), also when no trace file is written.
const std::vector<std::string>& TraceLines();
void ClearTrace();
// Lines of the trace whose event (second word) is `event`.
std::vector<std::string> TraceEvents(std::string_view event);

// Scripts
struct Command {
  enum class Kind { kWait, kDown, kMove, kUp, kTap, kShot, kEnd };
  Kind kind = Kind::kEnd;
  int a = 0;
  int b = 0;
  std::string file;
  int line = 0;
};
// Parses a whole script; on a malformed line returns false with a message naming the line.
bool ParseScript(std::string_view text, std::vector<Command>* commands, std::string* error);
// Reads and parses the script file at `path`; a directory, a file too large to
// be a script, or one that cannot be read is refused with a message naming it.
bool LoadScript(const std::string& path, std::vector<Command>* commands, std::string* error);
// Runs parsed commands; returns when the script ends or the program exits.
// A screenshot that cannot be written stops the run: false, with a message naming its line.
bool RunCommands(const std::vector<Command>& commands, std::string* error);

}  // namespace platform::headless
