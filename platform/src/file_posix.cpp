// Files on POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "file_shared.h"
#include "platform/file.h"
#include "program_layout.h"

namespace platform {

bool File::Open(const std::wstring& path, Mode mode, bool exclusive) {
  Close();
  const std::string name = ToUtf8(mode == Mode::kRead ? detail::ReadLocation(path)
                                                      : detail::WriteLocation(path, mode == Mode::kCreate));
  if (name.empty()) return false;
  // Non-blocking, so that a FIFO or a device in a file's place cannot stall
  // the open; it is refused below, and the flag is cleared for what is kept.
  int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  switch (mode) {
    case Mode::kRead: flags |= O_RDONLY; break;
    case Mode::kReadWrite: flags |= O_RDWR; break;
    case Mode::kCreate:
      // Always a new file of ours: what held the name (a stale temporary, a
      // planted link) is unlinked, never followed or truncated; a name taken
      // again between the two calls makes the open fail.
      flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
      ::unlink(name.c_str());
      break;
  }
  fd_ = ::open(name.c_str(), flags, 0644);
  if (fd_ < 0) return false;
  struct stat info;
  const int status = ::fcntl(fd_, F_GETFL);
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || status < 0 ||
      ::fcntl(fd_, F_SETFL, status & ~O_NONBLOCK) != 0 || (exclusive && ::flock(fd_, LOCK_EX | LOCK_NB) != 0)) {
    Close();
    return false;
  }
  TraceOpen(path, mode != Mode::kRead);
  return true;
}

int64_t ReadSome(int fd, void* buffer, uint32_t size) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

int64_t WriteSome(int fd, const void* buffer, uint32_t size) {
  for (;;) {
    const ssize_t n = ::write(fd, buffer, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

bool File::Flush() {
  if (fd_ < 0 || InjectedFileFaults().failFlush) return false;
  return ::fsync(fd_) == 0;
}

uint64_t File::Size() const {
  struct stat info;
  if (fd_ < 0 || ::fstat(fd_, &info) != 0) return 0;
  return static_cast<uint64_t>(info.st_size);
}

bool File::Close() {
  if (fd_ < 0) return false;
  const bool ok = ::close(fd_) == 0;
  fd_ = -1;
  return ok;
}

bool FileExists(const std::wstring& path) {
  struct stat info;
  return ::stat(ToUtf8(detail::ReadLocation(path)).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool NoSuchFile(const std::wstring& path) {
  struct stat info;
  return ::stat(ToUtf8(detail::ReadLocation(path)).c_str(), &info) != 0 && errno == ENOENT;
}

bool FileStamp(const std::wstring& path, uint64_t* size, int64_t* changed) {
  struct stat info;
  if (::stat(ToUtf8(detail::ReadLocation(path)).c_str(), &info) != 0) return false;
  *size = static_cast<uint64_t>(info.st_size);
  *changed = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return true;
}

// Only what the program wrote can go: never a file of the pack.
bool RemoveFile(const std::wstring& path) {
  const std::string name = ToUtf8(detail::WriteLocation(path, false));
  return !name.empty() && ::unlink(name.c_str()) == 0;
}

bool RenameOver(const std::wstring& from, const std::wstring& to) {
  if (InjectedFileFaults().failReplace) return false;
  const std::string source = ToUtf8(detail::WriteLocation(from, false));
  const std::string target = ToUtf8(detail::WriteLocation(to, false));
  if (source.empty() || target.empty() || ::rename(source.c_str(), target.c_str()) != 0) return false;
  // Make the new name durable too.
  const size_t slash = target.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace platform
