#include "platform/headless.h"

#include "backend.h"
#include "display_state.h"
#include "pen_input.h"
#include "platform/display.h"
#include "png_writer.h"
#include "timers.h"
#include "window_registry.h"

namespace platform::headless {

uint32_t Now() { return static_cast<uint32_t>(detail::ActiveBackend().Now()); }

void Wait(uint32_t ms) {
  const uint64_t until = detail::ActiveBackend().Now() + ms;
  // A handler that sleeps past `until` leaves the expiries it skipped to the next wait.
  detail::FireDueTimers(until);
  detail::ActiveBackend().ReachTime(until);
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

bool WriteScreenshot(const std::string& path) {
  return detail::WritePng565(path, detail::ShownPixels(), display::kWidth, display::kHeight);
}

void RunCommands(const std::vector<Command>& commands) {
  for (const Command& command : commands) {
    switch (command.kind) {
      case Command::Kind::kWait: Wait(static_cast<uint32_t>(command.a)); break;
      case Command::Kind::kDown: PenDown(command.a, command.b); break;
      case Command::Kind::kMove: PenMove(command.a, command.b); break;
      case Command::Kind::kUp: PenUp(command.a, command.b); break;
      case Command::Kind::kTap: Tap(command.a, command.b); break;
      case Command::Kind::kShot: WriteScreenshot(command.file); break;
      case Command::Kind::kEnd: return;
    }
  }
}

}  // namespace platform::headless
