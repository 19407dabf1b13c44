// Files. Paths are wide strings; the separator is kPathSeparator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/path_separator.h"
#include "platform/text_encoding.h"

namespace platform {

class File {
 public:
  enum class Mode {
    kRead,       // existing file only
    kReadWrite,  // existing file only
    kCreate,     // a new file for writing; what had the name is removed first, never followed
  };

  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // `exclusive` opens without sharing: it fails, without waiting, while
  // another exclusive open holds the file (on POSIX an advisory lock, so
  // other opens are not kept out). Fails when the file is missing (read
  // modes) and for anything but a regular file, without waiting on it.
  bool Open(const std::wstring& path, Mode mode, bool exclusive = false);
  bool IsOpen() const { return fd_ >= 0; }
  // Reads up to `size` bytes; `*got` tells how many came (0 at the end).
  bool Read(void* buffer, uint32_t size, uint32_t* got);
  // The whole file in one piece, sized by what it really holds; false, with
  // nothing read, when it is larger than `maxBytes`.
  bool ReadAll(uint64_t maxBytes, std::vector<uint8_t>* bytes);
  // True only when every byte was written; `*written` tells how many were.
  bool Write(const void* buffer, uint32_t size, uint32_t* written);
  // Pushes what was written to the disk.
  bool Flush();
  uint64_t Size() const;
  bool Close();

 private:
  int fd_ = -1;
};

bool FileExists(const std::wstring& path);
// True only when nothing has the name where `path` is read from ("no such
// file"); false for a folder, a FIFO or anything else in its place, and when
// it cannot be told.
bool NoSuchFile(const std::wstring& path);
// The size and the last change (nanoseconds since the system's epoch) of the
// file read for `path`: what tells one version of a file from the next.
// False when nothing can be read there.
bool FileStamp(const std::wstring& path, uint64_t* size, int64_t* changed);
bool RemoveFile(const std::wstring& path);
// Atomically puts `from` in the place of `to`.
bool RenameOver(const std::wstring& from, const std::wstring& to);
// `path` replaced whole by these bytes, or left as it was: they are written
// beside it (`path` + ".new"), flushed, then renamed over it. False when not.
bool WriteFileAtomically(const std::wstring& path, const void* bytes, uint32_t size);

// Fault injection for tests of durable files. Counting starts at the call.
struct FileFaults {
  int failWriteNumber = 0;   // the n-th Write fails writing nothing (0: never)
  int shortWriteNumber = 0;  // the n-th Write writes half and fails (0: never)
  bool diskFull = false;     // every Write fails writing nothing
  bool failFlush = false;
  bool failReplace = false;
};
void InjectFileFaults(const FileFaults& faults);
void ClearFileFaults();

}  // namespace platform
