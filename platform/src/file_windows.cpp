// Files on Windows: handles opened by wide name, kept as the C runtime's descriptors.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "file_shared.h"
#include "platform/file.h"
#include "program_layout.h"

namespace platform {
namespace {

bool IsRegular(const struct _stat64& info) { return (info.st_mode & _S_IFMT) == _S_IFREG; }

}  // namespace

bool File::Open(const std::wstring& path, Mode mode, bool exclusive) {
  Close();
  const std::wstring name = mode == Mode::kRead ? detail::ReadLocation(path)
                                                : detail::WriteLocation(path, mode == Mode::kCreate);
  if (name.empty()) return false;
  DWORD access = GENERIC_READ;
  DWORD disposition = OPEN_EXISTING;
  int flags = _O_BINARY | _O_RDONLY;  // binary: the runtime would write every "\n" as "\r\n"
  switch (mode) {
    case Mode::kRead: break;
    case Mode::kReadWrite:
      access |= GENERIC_WRITE;
      flags = _O_BINARY | _O_RDWR;
      break;
    case Mode::kCreate:
      // Always a new file of ours: what held the name (a stale temporary, a
      // link) is deleted, never followed or truncated; a name taken again
      // between the two calls makes the open fail.
      access = GENERIC_WRITE;
      disposition = CREATE_NEW;
      flags = _O_BINARY | _O_WRONLY;
      ::DeleteFileW(name.c_str());
      break;
  }
  // Others may read, write, and rename or delete the name meanwhile, as on
  // POSIX; the handle is not inherited, as with close-on-exec.
  const DWORD share = exclusive ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE handle = ::CreateFileW(name.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  // A device (CON, NUL, a pipe) may sit where a file was named: only disk files are kept.
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    return false;
  }
  fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), flags);
  if (fd_ < 0) {
    ::CloseHandle(handle);
    return false;
  }
  struct _stat64 info;
  if (::_fstat64(fd_, &info) != 0 || !IsRegular(info)) {
    Close();
    return false;
  }
  TraceOpen(path, mode != Mode::kRead);
  return true;
}

int64_t ReadSome(int fd, void* buffer, uint32_t size) { return ::_read(fd, buffer, size); }

int64_t WriteSome(int fd, const void* buffer, uint32_t size) { return ::_write(fd, buffer, size); }

bool File::Flush() {
  if (fd_ < 0 || InjectedFileFaults().failFlush) return false;
  return ::FlushFileBuffers(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_))) != 0;
}

uint64_t File::Size() const {
  struct _stat64 info;
  if (fd_ < 0 || ::_fstat64(fd_, &info) != 0) return 0;
  return static_cast<uint64_t>(info.st_size);
}

bool File::Close() {
  if (fd_ < 0) return false;
  const bool ok = ::_close(fd_) == 0;
  fd_ = -1;
  return ok;
}

bool FileExists(const std::wstring& path) {
  struct _stat64 info;
  return ::_wstat64(detail::ReadLocation(path).c_str(), &info) == 0 && IsRegular(info);
}

bool NoSuchFile(const std::wstring& path) {
  struct _stat64 info;
  return ::_wstat64(detail::ReadLocation(path).c_str(), &info) != 0 && errno == ENOENT;
}

bool FileStamp(const std::wstring& path, uint64_t* size, int64_t* changed) {
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (!::GetFileAttributesExW(detail::ReadLocation(path).c_str(), GetFileExInfoStandard, &info)) return false;
  *size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  // In units of 100 ns.
  const uint64_t written =
      (static_cast<uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
  *changed = static_cast<int64_t>(written) * 100;
  return true;
}

// Only what the program wrote can go: never a file of the pack.
bool RemoveFile(const std::wstring& path) {
  const std::wstring name = detail::WriteLocation(path, false);
  return !name.empty() && ::DeleteFileW(name.c_str()) != 0;
}

// A plain rename fails when the target exists; this one replaces it, and
// returns only once the new name is on the disk.
bool RenameOver(const std::wstring& from, const std::wstring& to) {
  if (InjectedFileFaults().failReplace) return false;
  const std::wstring source = detail::WriteLocation(from, false);
  const std::wstring target = detail::WriteLocation(to, false);
  return !source.empty() && !target.empty() &&
         ::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace platform
