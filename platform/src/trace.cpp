/*
 * Keeps one sink for the whole process, which stores trace lines in a file, in memory, in both or
 * in neither, as the last TraceReset chose. Until the first reset they go to memory only.
 */
#include "trace.h"

#include <cstdio>

#include "backend.h"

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
  // A file that cannot be opened leaves null here, which the other functions treat as no file.
  sink.file = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
  sink.keepInMemory = keepInMemory;
  sink.lines.clear();
}

bool TraceRecording() { return Sink().file || Sink().keepInMemory; }

void Trace(const std::string& line) {
  // Asked first, so the clock is not read for a line nobody keeps.
  if (TraceRecording()) TraceAt(ActiveBackend().Now(), line);
}

void TraceAt(uint64_t at, const std::string& line) {
  if (!TraceRecording()) return;
  TraceSink& sink = Sink();
  std::string entry = std::to_string(at) + " " + line;
  if (sink.file) {
    std::fputs(entry.c_str(), sink.file);
    std::fputc('\n', sink.file);
  }
  if (sink.keepInMemory) sink.lines.push_back(std::move(entry));
}

void TraceFlush() {
  if (Sink().file) std::fflush(Sink().file);
}

std::vector<std::string>& TraceLines() { return Sink().lines; }

}  // namespace platform::detail
