// The record of every service call, written by the headless backend.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::detail {

void TraceReset(const std::string& path, bool keepInMemory);
// Writes "<now> <line>".
void Trace(const std::string& line);
// Writes "<at> <line>", for a change that happened at a time the caller read
// on the program's clock: reading it again could already show a later one.
void TraceAt(uint64_t at, const std::string& line);
void TraceFlush();
// Whether Trace keeps its lines anywhere: when not, what only a trace needs can be skipped.
bool TraceRecording();

// The lines kept in memory since TraceReset.
std::vector<std::string>& TraceLines();

}  // namespace platform::detail
