#include "platform/file.h"

#include "file_shared.h"
#include "platform/system.h"
#include "program_layout.h"
#include "trace.h"

namespace platform {

FileFaults g_faults;
int g_writeCount = 0;

void TraceOpen(const std::wstring& path, File::Mode mode) {
  const std::wstring dir = ProgramDirectory();
  if (path.size() <= dir.size() || path.compare(0, dir.size(), dir) != 0) return;
  detail::Trace(std::string(mode == File::Mode::kRead ? "read " : "write ") + ToUtf8(path.substr(dir.size())));
}

File::~File() { Close(); }

bool File::ReadAll(uint64_t maxBytes, std::vector<uint8_t>* bytes) {
  bytes->clear();
  const uint64_t size = Size();
  if (fd_ < 0 || size > maxBytes || size > UINT32_MAX) return false;
  bytes->resize(static_cast<size_t>(size));
  uint32_t got = 0;
  const bool read = Read(bytes->data(), static_cast<uint32_t>(size), &got);
  // A file that shrank since its size was taken gives what it still holds.
  bytes->resize(got);
  return read;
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
