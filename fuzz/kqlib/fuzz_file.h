// The readers take paths: each input is written to this process's own file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kqfuzz {

// Starts the headless platform once; its trace is cleared on every call.
void StartOnce();
const std::wstring& WriteInput(const uint8_t* data, size_t size);

}  // namespace kqfuzz
