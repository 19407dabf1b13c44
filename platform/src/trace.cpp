#include "trace.h"

#include <cstdio>
#include <vector>

#include "backend.h"
#include "platform/headless.h"

namespace platform::detail {
namespace {

struct TraceSink {
  std::FILE* file = nullptr;
  bool keepInMemory = true;
  std::vector<std::string> lines;
};

TraceSink& Sink() {
  static TraceSink sink;
  return sink;
}

}  // namespace

void TraceReset(const std::string& path, bool keepInMemory) {
  TraceSink& sink = Sink();
  if (sink.file) std::fclose(sink.file);
  sink.file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  sink.keepInMemory = keepInMemory;
  sink.lines.clear();
}

void Trace(const std::string& line) {
  TraceSink& sink = Sink();
  if (!sink.file && !sink.keepInMemory) return;
  std::string entry = std::to_string(ActiveBackend().Now()) + " " + line;
  if (sink.file) {
    std::fputs(entry.c_str(), sink.file);
    std::fputc('\n', sink.file);
  }
  if (sink.keepInMemory) sink.lines.push_back(std::move(entry));
}

void TraceFlush() {
  if (Sink().file) std::fflush(Sink().file);
}

}  // namespace platform::detail

namespace platform::headless {

const std::vector<std::string>& TraceLines() { return detail::Sink().lines; }

void ClearTrace() { detail::Sink().lines.clear(); }

std::vector<std::string> TraceEvents(std::string_view event) {
  std::vector<std::string> found;
  for (const std::string& line : detail::Sink().lines) {
    const size_t first = line.find(' ');
    if (first == std::string::npos) continue;
    const size_t second = line.find(' ', first + 1);
    const std::string_view name =
        std::string_view(line).substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    if (name == event) found.push_back(line);
  }
  return found;
}

}  // namespace platform::headless
