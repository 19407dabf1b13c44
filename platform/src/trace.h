// The record of every service call, written by the headless backend.
#pragma once

#include <string>

namespace platform::detail {

void TraceReset(const std::string& path, bool keepInMemory);
// Writes "<now> <line>".
void Trace(const std::string& line);
void TraceFlush();

}  // namespace platform::detail
