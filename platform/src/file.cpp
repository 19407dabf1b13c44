#include "platform/file.h"

#include "file_shared.h"
#include "program_layout.h"
#include "trace.h"

namespace platform {
namespace {

FileFaults g_faults;
int g_writeCount = 0;

}  // namespace

const FileFaults& InjectedFileFaults() { return g_faults; }

void TraceOpen(const std::wstring& path, bool forWriting) {
  const std::wstring dir = detail::FindProgramLayout().packDir;
  if (path.size() <= dir.size() || path.compare(0, dir.size(), dir) != 0) return;
  detail::Trace(std::string(forWriting ? "write " : "read ") + ToUtf8(path.substr(dir.size())));
}

File::~File() { Close(); }

bool File::Read(void* buffer, uint32_t size, uint32_t* got) {
  if (got) *got = 0;
  if (fd_ < 0 || (!buffer && size)) return false;
  uint32_t total = 0;
  auto* bytes = static_cast<uint8_t*>(buffer);
  while (total < size) {
    const int64_t n = ReadSome(fd_, bytes + total, size - total);
    if (n < 0) return false;
    if (n == 0) break;
    total += static_cast<uint32_t>(n);
  }
  if (got) *got = total;
  return true;
}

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

bool File::Write(const void* buffer, uint32_t size, uint32_t* written) {
  if (written) *written = 0;
  if (fd_ < 0 || (!buffer && size)) return false;
  ++g_writeCount;
  if (g_faults.diskFull || g_writeCount == g_faults.failWriteNumber) return false;
  uint32_t limit = size;
  if (g_writeCount == g_faults.shortWriteNumber) limit = size / 2;
  uint32_t total = 0;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  while (total < limit) {
    const int64_t n = WriteSome(fd_, bytes + total, limit - total);
    if (n <= 0) break;
    total += static_cast<uint32_t>(n);
  }
  if (written) *written = total;
  return total == size;
}

void InjectFileFaults(const FileFaults& faults) {
  g_faults = faults;
  g_writeCount = 0;
}

void ClearFileFaults() { InjectFileFaults(FileFaults{}); }

}  // namespace platform
