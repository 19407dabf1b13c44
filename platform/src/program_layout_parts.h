// What the portable layout code shares with each system's half.
#pragma once

#include <string>

namespace platform::detail {

std::wstring WithSeparator(std::wstring dir);
// The folder part of `path`, with its trailing separator.
std::wstring DirectoryOf(const std::wstring& path);
// Anything at all by that name, followed through links.
bool PathExists(const std::wstring& path);

}  // namespace platform::detail
