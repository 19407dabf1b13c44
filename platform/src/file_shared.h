// What the portable file code shares with each system's half.
#pragma once

#include <string>

#include "platform/file.h"

namespace platform {

// What the tests injected, and the Writes counted since.
extern FileFaults g_faults;
extern int g_writeCount;

// A file inside the program directory is traced by its name alone; others not at all.
void TraceOpen(const std::wstring& path, File::Mode mode);

}  // namespace platform
