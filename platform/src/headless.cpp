/*
 * Drives the program from a test or a script: it moves the clock, plays the pen and reads back
 * what came of it. Wait carries the clock forward and fires the timers that fall due on the way,
 * while pen events are delivered at whatever time the clock shows. Results are read from the shown
 * pixels and from the trace. RunCommands plays a list of commands through these same functions, in
 * order.
 */
#include "platform/headless.h"

#include <string>

#include "backend.h"
#include "display_state.h"
#include "headless_backend.h"
#include "pen_input.h"
#include "platform/display.h"
#include "png_writer.h"
#include "timers.h"
#include "trace.h"
#include "window_registry.h"

namespace platform::headless {

// The low 32 bits of the clock, which wrap after about 49.7 days; Wait counts in the full 64 bits.
uint32_t Now() { return static_cast<uint32_t>(detail::ActiveBackend().Now()); }

void Wait(uint32_t ms) {
  const uint64_t until = detail::ActiveBackend().Now() + ms;
  // Each timer fires with the clock at its expiry. A handler that sleeps past
  // `until` leaves the expiries it skipped to the next wait.
  for (uint64_t due = detail::NextTimerDue(); due <= until; due = detail::NextTimerDue()) {
    detail::ReachHeadlessTime(due);
    detail::FireNextDueTimer(until);
  }
  // Covers what is left after the last timer: a wait of 100 from 0 with timers due at 30 and 70
  // takes the clock to 30, 70, then 100.
  detail::ReachHeadlessTime(until);
}

void PenDown(int x, int y) { detail::DeliverPen(detail::PenEvent::kDown, Point{x, y}); }
void PenMove(int x, int y) { detail::DeliverPen(detail::PenEvent::kMove, Point{x, y}); }
void PenUp(int x, int y) { detail::DeliverPen(detail::PenEvent::kUp, Point{x, y}); }

void Tap(int x, int y) {
  PenDown(x, y);
  PenUp(x, y);
}

void RefuseWindowsTitled(const std::wstring& title) { detail::RefuseTitle(title); }

uint64_t TimerExpiries() { return detail::TimerExpiries(); }

const uint16_t* DisplayPixels() { return detail::ShownPixels(); }

uint32_t DisplayCrc() { return detail::ShownCrc(); }

const std::vector<std::string>& TraceLines() { return detail::TraceLines(); }

void ClearTrace() { detail::TraceLines().clear(); }

std::vector<std::string> TraceEvents(std::string_view event) {
  std::vector<std::string> found;
  for (const std::string& line : detail::TraceLines()) {
    // The event is the second word. In "a bc d" the spaces are at 1 and 4, so the name is the 2
    // characters from 2, "bc"; without a second space it runs to the end of the line.
    const size_t first = line.find(' ');
    if (first == std::string::npos) continue;
    const size_t second = line.find(' ', first + 1);
    const std::string_view name =
        std::string_view(line).substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (name == event) found.push_back(line);
  }
  return found;
}

bool WriteScreenshot(const std::string& path) {
  return detail::WritePng565(path, detail::ShownPixels(), display::kWidth, display::kHeight);
}

bool RunCommands(const std::vector<Command>& commands, std::string* error) {
  for (const Command& command : commands) {
    switch (command.kind) {
      case Command::Kind::kWait: Wait(static_cast<uint32_t>(command.a)); break;
      case Command::Kind::kDown: PenDown(command.a, command.b); break;
      case Command::Kind::kMove: PenMove(command.a, command.b); break;
      case Command::Kind::kUp: PenUp(command.a, command.b); break;
      case Command::Kind::kTap: Tap(command.a, command.b); break;
      case Command::Kind::kShot:
        // A script's screenshots are what it is run for: one missing ends the run.
        if (!WriteScreenshot(command.file)) {
          *error = "line " + std::to_string(command.line) + ": cannot write the screenshot " + command.file;
          return false;
        }
        break;
      // Ends the run as a success; commands after it are not played.
      case Command::Kind::kEnd: return true;
    }
  }
  return true;
}

}  // namespace platform::headless
