// What separates the folders of a path.
#pragma once

namespace platform {

constexpr wchar_t kPathSeparator = L'/';

}  // namespace platform
