// Where the program's files are on Windows. Paths keep the platform's "/",
// which every file call takes; the system's "\" is turned into it on the way in.
#include <windows.h>

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "platform/path_separator.h"
#include "platform/text_encoding.h"
#include "platform/runtime_options.h"
#include "program_layout.h"
#include "program_layout_parts.h"

namespace platform::detail {
namespace {

constexpr wchar_t kProgramFile[] = L"tidewick.exe";
constexpr wchar_t kProgramName[] = L"Tidewick";
// The setup program leaves its uninstaller beside the game; a portable copy has none.
constexpr wchar_t kInstalledMarker[] = L"uninstall.exe";

// "\" to "/", and a run of separators to one (but the two that begin a network name).
std::wstring ForwardSlashes(const std::wstring& path) {
  std::wstring out;
  out.reserve(path.size());
  for (wchar_t c : path) {
    if (c == L'\\') c = kPathSeparator;
    if (c == kPathSeparator && out.size() > 1 && out.back() == kPathSeparator) continue;
    out += c;
  }
  return out;
}

// "C:/..." or "//server/share/...": a relative folder for the player's files would move with the working folder.
bool IsAbsolute(const std::wstring& path) {
  const bool drive = path.size() >= 3 && path[1] == L':' && path[2] == kPathSeparator;
  return drive || path.compare(0, 2, L"//") == 0;
}

bool IsRegularFile(const std::wstring& path) {
  struct _stat64 info;
  return ::_wstat64(path.c_str(), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}

std::wstring RunningProgram() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) return ForwardSlashes(std::wstring(buffer.data(), n));
    buffer.resize(buffer.size() * 2);
  }
}

// %APPDATA%\Tidewick, roaming with the player's profile as settings and saves should.
std::wstring PerUserFolder() {
  const wchar_t* appData = ::_wgetenv(L"APPDATA");
  if (appData == nullptr) return {};
  const std::wstring base = ForwardSlashes(appData);
  return IsAbsolute(base) ? WithSeparator(base) + kProgramName + kPathSeparator : std::wstring();
}

}  // namespace

// The folders under the player's profile are private to the player already.
bool MakeFolders(const std::wstring& dir) {
  if (!IsAbsolute(dir)) return false;
  // Past the drive ("C:/") or the server and share ("//server/share/").
  size_t from = 3;
  if (dir[1] != L':') {
    from = dir.find(kPathSeparator, 2);
    from = from == std::wstring::npos ? dir.size() : dir.find(kPathSeparator, from + 1);
  }
  // A folder on the way may refuse making anything as well as being there
  // already: only whether the last one is a folder in the end counts.
  for (size_t slash = dir.find(kPathSeparator, from); slash != std::wstring::npos;
       slash = dir.find(kPathSeparator, slash + 1)) {
    ::_wmkdir(dir.substr(0, slash).c_str());
  }
  const DWORD attributes = ::GetFileAttributesW(dir.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool PathExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

ProgramLayout FindProgramLayout(const RuntimeOptions& options) {
  auto layout = [&options](std::wstring module, std::wstring packDir, std::wstring userDir) {
    if (!options.userDir.empty()) userDir = WithSeparator(ForwardSlashes(options.userDir));
    return ProgramLayout{std::move(module), std::move(packDir), std::move(userDir)};
  };
  if (!options.programDir.empty()) {
    const std::wstring dir = WithSeparator(ForwardSlashes(options.programDir));
    return layout(dir + kProgramFile, dir, dir);
  }
  const std::wstring program = RunningProgram();
  const std::wstring ownDir = DirectoryOf(program);
  // Installed: the pack beside the program, the player's files in the profile.
  if (IsRegularFile(ownDir + kInstalledMarker)) return layout(program, ownDir, PerUserFolder());
  // A portable copy, the build tree, or no pack anywhere (which the program reports).
  return layout(program, ownDir, ownDir);
}

}  // namespace platform::detail
