#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "program_layout.h"
#include "trace.h"

namespace platform {
namespace {

FileFaults g_faults;
// Counts the Write calls since the last InjectFileFaults, so that a fault can name the write it
// strikes, the first being 1.
int g_writeCount = 0;

// A file inside the program directory is traced by its name alone; others not at all.
void TraceOpen(const std::wstring& path, File::Mode mode) {
  const std::wstring dir = detail::FindProgramLayout().packDir;
  if (path.size() <= dir.size() || path.compare(0, dir.size(), dir) != 0) return;
  detail::Trace(std::string(mode == File::Mode::kRead ? "read " : "write ") + ToUtf8(path.substr(dir.size())));
}

}  // namespace

File::~File() { Close(); }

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
  TraceOpen(path, mode);
  return true;
}

bool File::Read(void* buffer, uint32_t size, uint32_t* got) {
  // Set before anything can fail, so a caller sees 0 after an error even if some bytes had already
  // reached the buffer.
  if (got) *got = 0;
  if (fd_ < 0 || (!buffer && size)) return false;
  uint32_t total = 0;
  auto* bytes = static_cast<uint8_t*>(buffer);
  while (total < size) {
    const ssize_t n = ::read(fd_, bytes + total, size - total);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // End of file is a success with a short count; callers that need every byte must compare the
    // count with the size.
    if (n == 0) break;
    total += static_cast<uint32_t>(n);
  }
  if (got) *got = total;
  return true;
}

bool File::ReadAll(uint64_t maxBytes, std::vector<uint8_t>* bytes) {
  bytes->clear();
  const uint64_t size = Size();
  // Size gives 0 for a closed file as well as an empty one, so the descriptor is tested
  // separately. The 32-bit limit is that of Read's size.
  if (fd_ < 0 || size > maxBytes || size > UINT32_MAX) return false;
  bytes->resize(static_cast<size_t>(size));
  uint32_t got = 0;
  const bool read = Read(bytes->data(), static_cast<uint32_t>(size), &got);
  // A file that shrank since its size was taken gives what it still holds.
  bytes->resize(got);
  return read;
}

bool File::Write(const void* buffer, uint32_t size, uint32_t* written) {
  if (written) *written = 0;
  if (fd_ < 0 || (!buffer && size)) return false;
  // Counted before the faults are looked at, so writes that are made to fail still use up a
  // number.
  ++g_writeCount;
  if (g_faults.diskFull || g_writeCount == g_faults.failWriteNumber) return false;
  uint32_t limit = size;
  // A short write stores half and then reports failure: of 101 bytes, 50 reach the file and the
  // result is false.
  if (g_writeCount == g_faults.shortWriteNumber) limit = size / 2;
  uint32_t total = 0;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  while (total < limit) {
    const ssize_t n = ::write(fd_, bytes + total, limit - total);
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 also stops the loop, which would otherwise spin without progress; the caller
    // learns how much was stored from the count.
    if (n <= 0) break;
    total += static_cast<uint32_t>(n);
  }
  if (written) *written = total;
  return total == size;
}

bool File::Flush() {
  if (fd_ < 0 || g_faults.failFlush) return false;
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
  // Forgotten even when close reports an error, so that a second Close cannot hit a descriptor
  // number since given to another file.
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

// Only what the program wrote can go: never a file of the pack.
bool RemoveFile(const std::wstring& path) {
  const std::string name = ToUtf8(detail::WriteLocation(path, false));
  return !name.empty() && ::unlink(name.c_str()) == 0;
}

bool RenameOver(const std::wstring& from, const std::wstring& to) {
  if (g_faults.failReplace) return false;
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

bool WriteFileAtomically(const std::wstring& path, const void* bytes, uint32_t size) {
  const std::wstring inProgress = path + L".new";
  File file;
  uint32_t written = 0;
  bool complete = file.Open(inProgress, File::Mode::kCreate, true) && file.Write(bytes, size, &written) && file.Flush();
  if (file.IsOpen()) complete = file.Close() && complete;
  if (complete && RenameOver(inProgress, path)) return true;
  RemoveFile(inProgress);
  return false;
}

void InjectFileFaults(const FileFaults& faults) {
  g_faults = faults;
  g_writeCount = 0;
}

void ClearFileFaults() { InjectFileFaults(FileFaults{}); }

}  // namespace platform
