// Wide strings to the system's byte strings and back.
#pragma once

#include <string>

namespace platform {

// On POSIX a name is bytes: FromUtf8 decodes strict UTF-8 and turns each byte
// it cannot decode into the lone surrogate U+DC00 + byte, which ToUtf8 turns
// back, so that any byte string survives the round trip. ToUtf8 writes any
// other lone surrogate as U+FFFD.
std::string ToUtf8(const std::wstring& text);
std::wstring FromUtf8(const std::string& text);

}  // namespace platform
