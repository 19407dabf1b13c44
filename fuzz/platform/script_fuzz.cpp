// Any text either fails with a message naming a line or parses into commands
// whose values lie in their ranges and that read back to the same commands.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless.h"

namespace {

using platform::headless::Command;

std::string Verb(Command::Kind kind) {
  switch (kind) {
    case Command::Kind::kWait: return "wait";
    case Command::Kind::kDown: return "down";
    case Command::Kind::kMove: return "move";
    case Command::Kind::kUp: return "up";
    case Command::Kind::kTap: return "tap";
    case Command::Kind::kShot: return "shot";
    case Command::Kind::kEnd: return "end";
  }
  return "?";
}

// Writes one command a line, such as "wait 50", "tap 10 20" or a bare "end", so that a second
// parse can be compared with the first.
std::string Written(const std::vector<Command>& commands) {
  std::string text;
  for (const Command& c : commands) {
    text += Verb(c.kind);
    switch (c.kind) {
      case Command::Kind::kWait: text += " " + std::to_string(c.a); break;
      case Command::Kind::kShot: text += " " + c.file; break;
      case Command::Kind::kEnd: break;
      // Down, move, up and tap share this form, with two numbers after the verb.
      default: text += " " + std::to_string(c.a) + " " + std::to_string(c.b); break;
    }
    text += '\n';
  }
  return text;
}

// The line number is left out, because the rewritten script numbers its commands afresh.
bool Same(const Command& x, const Command& y) {
  return x.kind == y.kind && x.a == y.a && x.b == y.b && x.file == y.file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<Command> commands;
  std::string error;
  if (!platform::headless::ParseScript(text, &commands, &error)) {
    // A refusal must leave no half-parsed commands behind. Searching backwards from position 0
    // tests only whether the message begins with "line ".
    if (!commands.empty() || error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  for (const Command& c : commands) {
    if (c.line < 1) std::abort();
    if (c.kind == Command::Kind::kWait && (c.a < 0 || c.a > 24 * 3600 * 1000)) std::abort();
    // A line break in the name would split the written command in two and spoil the second parse.
    if (c.kind == Command::Kind::kShot && (c.file.empty() || c.file.find('\n') != std::string::npos)) std::abort();
  }
  std::vector<Command> again;
  // Equal counts are settled here, so the loop below can index both lists with i.
  if (!platform::headless::ParseScript(Written(commands), &again, &error) || again.size() != commands.size()) {
    std::abort();
  }
  for (size_t i = 0; i < commands.size(); ++i) {
    if (!Same(commands[i], again[i])) std::abort();
  }
  return 0;
}
