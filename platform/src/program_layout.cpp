#include "program_layout.h"

#include "platform/path_separator.h"
#include "platform/runtime_options.h"
#include "program_layout_parts.h"

namespace platform::detail {

std::wstring WithSeparator(std::wstring dir) {
  if (dir.empty() || dir.back() != kPathSeparator) dir += kPathSeparator;
  return dir;
}

std::wstring DirectoryOf(const std::wstring& path) {
  const size_t cut = path.rfind(kPathSeparator);
  return cut == std::wstring::npos ? std::wstring(1, kPathSeparator) : path.substr(0, cut + 1);
}

namespace {

// The part of `path` below the pack directory; empty when it is not there.
std::wstring NameInPack(const std::wstring& path, const ProgramLayout& layout) {
  const std::wstring& dir = layout.packDir;
  if (path.size() <= dir.size() || path.compare(0, dir.size(), dir) != 0) return {};
  return path.substr(dir.size());
}

}  // namespace

ProgramLayout FindProgramLayout() { return FindProgramLayout(Options()); }

std::wstring ReadLocation(const std::wstring& path) {
  const ProgramLayout layout = FindProgramLayout();
  if (layout.userDir == layout.packDir || layout.userDir.empty()) return path;
  const std::wstring name = NameInPack(path, layout);
  if (name.empty()) return path;
  const std::wstring mine = layout.userDir + name;
  return PathExists(mine) ? mine : path;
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
