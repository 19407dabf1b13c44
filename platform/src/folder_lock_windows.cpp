// The folder lock on Windows: a byte range locked with LockFileEx on a handle
// kept open until the process ends, when the system lets the lock go.
#include <windows.h>

#include "platform/folder_lock.h"

namespace platform {

FolderLock LockFolder(const std::wstring& folder, const std::wstring& name) {
  const std::wstring path = folder + name;
  // Shared, so that another copy of the game can open the file to find it locked.
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FolderLock::kUnavailable;
  OVERLAPPED whole{};
  if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
    return FolderLock::kOwned;  // the handle stays open on purpose
  }
  const DWORD error = ::GetLastError();
  ::CloseHandle(file);
  return error == ERROR_LOCK_VIOLATION ? FolderLock::kInUse : FolderLock::kUnavailable;
}

}  // namespace platform
