// What the portable file code shares with each system's half.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

struct FileFaults;

// What the tests injected.
const FileFaults& InjectedFileFaults();

// One system call's worth: the bytes moved, 0 at the end, negative on an error.
int64_t ReadSome(int fd, void* buffer, uint32_t size);
int64_t WriteSome(int fd, const void* buffer, uint32_t size);

// A file inside the program directory is traced by its name alone; others not at all.
void TraceOpen(const std::wstring& path, bool forWriting);

}  // namespace platform
