#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text_encoding.h"
#include "program_layout.h"

namespace platform {

// The descriptor is left open on purpose: the lock lasts as long as it does,
// and the kernel lets go of both when the process ends, however it ends.
FolderLock LockFolder(const std::wstring& folder, const std::wstring& name) {
  // The per-user folder may not exist before the first start.
  if (folder.empty() || !detail::MakeFolders(folder)) return FolderLock::kUnavailable;
  const std::string path = ToUtf8(folder + name);
  // Not followed, and never waited on, whatever holds the name.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return FolderLock::kUnavailable;
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return FolderLock::kUnavailable;
  }
  // flock belongs to the open file, not the process: no other descriptor of
  // ours on the same file can drop it by being closed.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? FolderLock::kInUse : FolderLock::kUnavailable;
  }
  return FolderLock::kOwned;
}

}  // namespace platform
