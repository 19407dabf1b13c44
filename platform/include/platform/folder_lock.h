// One program per data folder: an advisory lock that dies with the process.
#pragma once

#include <string>

namespace platform {

enum class FolderLock {
  kOwned,        // this process holds the lock until it ends
  kInUse,        // another process holds it
  kUnavailable,  // the lock file could not be made or locked (read-only folder, ...)
};

// Locks the file `name` in `folder` (a path ending in the separator) for the
// rest of the process; the file is made if missing and never removed.
FolderLock LockFolder(const std::wstring& folder, const std::wstring& name);

}  // namespace platform
