// The headless input script: one command a line, '#' starts a comment.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/headless.h"

namespace platform::headless {
namespace {

// The carriage return counts as blank, so a script with CRLF line ends, read in binary, parses
// like one with plain newlines. A text of blanks alone gives an empty view.
std::string_view Trim(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  // Some character is known to be no blank here, so this search cannot fail. For "  up " first is
  // 2 and last is 3, which keeps 2 characters.
  const size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Cuts the first word off *rest and leaves the remainder with its leading blanks, which the next
// call trims. Once the text is used up it returns an empty word, which ParseInt refuses, so a
// missing number needs no check of its own.
std::string_view NextWord(std::string_view* rest) {
  *rest = Trim(*rest);
  const size_t end = rest->find_first_of(" \t");
  std::string_view word = rest->substr(0, end);
  *rest = end == std::string_view::npos ? std::string_view{} : rest->substr(end);
  return word;
}

bool ParseInt(std::string_view word, int low, int high, int* value) {
  if (word.empty()) return false;
  int v = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
  // from_chars stops at the first character that is no digit, so "12x" parses as 12 with end short
  // of the word; comparing end refuses it. *value is written only after every check has passed.
  if (error != std::errc() || end != word.data() + word.size() || v < low || v > high) return false;
  *value = v;
  return true;
}

constexpr int kCoordinateLimit = 100000;
// One day, 86 400 000 ms, which fits an int; the message for a bad wait spells out the same number
// and must change with it.
constexpr int kLongestWait = 24 * 3600 * 1000;
// Room for some 600 000 pen events, hours of play at one a tick, far beyond
// any written or generated script; yet the worst parse (a command every four
// bytes) stays near 120 MB of commands instead of growing without end.
constexpr uint64_t kLargestScript = 8u << 20;

// The whole file, or false with a message when it cannot be one script.
bool ReadScriptText(const std::string& path, std::string* text, std::string* error) {
  std::error_code code;
  // The error_code overload does not throw. A path that does not exist gives false here and fails
  // at the open below.
  if (std::filesystem::is_directory(path, code)) {
    *error = "the script " + path + " is a directory";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read the script " + path;
    return false;
  }
  // Read in pieces, so that an endless source (a device, a pipe) stops at the limit.
  char piece[64 * 1024];
  text->clear();
  // The last piece is usually short: read then reports failure although gcount is above 0, so both
  // are tested. The following read delivers nothing and ends the loop.
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text->append(piece, static_cast<size_t>(in.gcount()));
    // Tested after each piece, so the text passes the limit by at most one piece, and a script of
    // exactly 8 MiB is still taken.
    if (text->size() > kLargestScript) {
      *error = "the script " + path + " is larger than " + std::to_string(kLargestScript >> 20) + " MiB";
      return false;
    }
  }
  // Reaching the end of the file sets the fail bit too, so only the bad bit tells a read error
  // from a normal end.
  if (in.bad()) {
    *error = "cannot read the script " + path;
    return false;
  }
  return true;
}

}  // namespace

bool ParseScript(std::string_view text, std::vector<Command>* commands, std::string* error) {
  commands->clear();
  int lineNumber = 0;
  size_t start = 0;
  // The last line sets start to size + 1, which ends the loop. For "up 1 2\nend" (10 characters)
  // start goes 0, 7, 11. A final newline only adds an empty line, which is skipped.
  while (start <= text.size()) {
    const size_t newline = text.find('\n', start);
    std::string_view line = text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    start = newline == std::string_view::npos ? text.size() + 1 : newline + 1;
    // Counted before blank and comment lines are skipped, so messages and Command::line give the
    // line's place in the file.
    ++lineNumber;
    // The comment is cut before the command is read, so a file name for shot cannot contain '#'.
    const size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    std::string_view rest = Trim(line);
    if (rest.empty()) continue;

    const std::string_view verb = NextWord(&rest);
    Command command;
    command.line = lineNumber;
    std::string problem;
    if (verb == "wait") {
      command.kind = Command::Kind::kWait;
      if (!ParseInt(NextWord(&rest), 0, kLongestWait, &command.a)) problem = "wait needs milliseconds from 0 to 86400000";
    } else if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      command.kind = verb == "down" ? Command::Kind::kDown
                     : verb == "move" ? Command::Kind::kMove
                     : verb == "up"   ? Command::Kind::kUp
                                      : Command::Kind::kTap;
      if (!ParseInt(NextWord(&rest), -kCoordinateLimit, kCoordinateLimit, &command.a) ||
          !ParseInt(NextWord(&rest), -kCoordinateLimit, kCoordinateLimit, &command.b)) {
        problem = std::string(verb) + " needs two whole numbers X Y";
      }
    } else if (verb == "shot") {
      command.kind = Command::Kind::kShot;
      // The rest of the line is the name, so it may hold blanks inside; rest is then emptied to
      // pass the check for leftover text.
      command.file = std::string(Trim(rest));
      rest = {};
      if (command.file.empty()) problem = "shot needs a file name";
    } else if (verb == "end") {
      command.kind = Command::Kind::kEnd;
    } else {
      problem = "unknown command '" + std::string(verb) + "'";
    }
    // Checked only when nothing failed before, so the first problem is the one reported. "tap 5 6
    // 7" fails here.
    if (problem.empty() && !Trim(rest).empty()) problem = "unexpected text after the command";
    if (!problem.empty()) {
      if (error) *error = "line " + std::to_string(lineNumber) + ": " + problem;
      // A failed parse leaves no commands, so a caller never gets half a script.
      commands->clear();
      return false;
    }
    commands->push_back(std::move(command));
  }
  return true;
}

bool LoadScript(const std::string& path, std::vector<Command>* commands, std::string* error) {
  commands->clear();
  std::string text;
  if (!ReadScriptText(path, &text, error)) return false;
  if (ParseScript(text, commands, error)) return true;
  *error = path + ": " + *error;
  return false;
}

}  // namespace platform::headless
