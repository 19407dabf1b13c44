#include "program_layout.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/path_separator.h"
#include "platform/text_encoding.h"

namespace platform::detail {
namespace {

constexpr wchar_t kProgramName[] = L"tidewick";

std::wstring WithSeparator(std::wstring dir) {
  if (dir.empty() || dir.back() != kPathSeparator) dir += kPathSeparator;
  return dir;
}

std::wstring DirectoryOf(const std::wstring& path) {
  const size_t cut = path.rfind(kPathSeparator);
  return cut == std::wstring::npos ? std::wstring(1, kPathSeparator) : path.substr(0, cut + 1);
}

// Plain, not FileExists: that one asks where the program's files are.
bool IsRegularFile(const std::wstring& path) {
  struct stat info;
  return ::stat(ToUtf8(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::wstring RunningProgram() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? FromUtf8(std::string(buffer, static_cast<size_t>(n))) : std::wstring();
}

// The base directory rules for per-user data: an unset, empty or relative
// XDG_DATA_HOME is ignored in favour of ~/.local/share.
std::wstring PerUserFolder() {
  auto absolute = [](const char* value) { return value != nullptr && value[0] == '/'; };
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (absolute(dataHome)) return WithSeparator(FromUtf8(dataHome)) + kProgramName + kPathSeparator;
  const char* home = std::getenv("HOME");
  if (absolute(home)) return WithSeparator(FromUtf8(home)) + L".local/share/" + kProgramName + kPathSeparator;
  return {};
}

// The part of `path` below the pack directory; empty when it is not there.
std::wstring NameInPack(const std::wstring& path, const ProgramLayout& layout) {
  const std::wstring& dir = layout.packDir;
  if (path.size() <= dir.size() || path.compare(0, dir.size(), dir) != 0) return {};
  return path.substr(dir.size());
}

}  // namespace

ProgramLayout FindProgramLayout(const RuntimeOptions& options) {
  auto layout = [&options](std::wstring module, std::wstring packDir, std::wstring userDir) {
    if (!options.userDir.empty()) userDir = WithSeparator(options.userDir);
    return ProgramLayout{std::move(module), std::move(packDir), std::move(userDir)};
  };
  if (!options.programDir.empty()) {
    const std::wstring dir = WithSeparator(options.programDir);
    return layout(dir + kProgramName, dir, dir);
  }
  const std::wstring program = RunningProgram();
  const std::wstring ownDir = DirectoryOf(program);
  auto holdsPack = [&options](const std::wstring& dir) {
    return options.packMarker.empty() || IsRegularFile(dir + options.packMarker);
  };
  if (!holdsPack(ownDir)) {
    // Installed: <prefix>/bin/tidewick beside <prefix>/share/tidewick/.
    const std::wstring shared = DirectoryOf(ownDir.substr(0, ownDir.size() - 1)) + L"share/" + kProgramName + kPathSeparator;
    if (holdsPack(shared)) return layout(shared + kProgramName, shared, PerUserFolder());
  }
  // A portable copy, the build tree, or no pack anywhere (which the program reports).
  return layout(program, ownDir, ownDir);
}

ProgramLayout FindProgramLayout() { return FindProgramLayout(Options()); }

// Every folder made on the way is private to the user, as the base directory
// rules ask; folders already there are left as they are.
bool MakeFolders(const std::wstring& dir) {
  const std::string path = ToUtf8(dir);
  for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    if (::mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::wstring ReadLocation(const std::wstring& path) {
  const ProgramLayout layout = FindProgramLayout();
  if (layout.userDir == layout.packDir || layout.userDir.empty()) return path;
  const std::wstring name = NameInPack(path, layout);
  if (name.empty()) return path;
  struct stat info;
  const std::wstring mine = layout.userDir + name;
  return ::stat(ToUtf8(mine).c_str(), &info) == 0 ? mine : path;
}

std::wstring WriteLocation(const std::wstring& path, bool makeFolder) {
  const ProgramLayout layout = FindProgramLayout();
  if (layout.userDir == layout.packDir) return path;
  const std::wstring name = NameInPack(path, layout);
  if (name.empty()) return path;
  if (layout.userDir.empty() || (makeFolder && !MakeFolders(layout.userDir))) return {};
  return layout.userDir + name;
}

}  // namespace platform::detail
