// The record of every service call, written by the headless backend.
#pragma once

#include <string>
#include <vector>

namespace platform::detail {

void TraceReset(const std::string& path, bool keepInMemory);
// Writes "<now> <line>".
void Trace(const std::string& line);
void TraceFlush();
// Whether Trace keeps its lines anywhere: when not, what only a trace needs can be skipped.
bool TraceRecording();

// The lines kept in memory since TraceReset.
std::vector<std::string>& TraceLines();

}  // namespace platform::detail
