// Where the program's files are: the folder the game names its files in (the
// asset pack's) and the folder the files it writes go to.
#pragma once

#include <string>

#include "platform/runtime_options.h"

namespace platform::detail {

struct ProgramLayout {
  std::wstring modulePath;  // what GetModuleFileNameW reports
  std::wstring packDir;     // with a trailing separator
  // With a trailing separator; packDir when the pack's folder takes the
  // writes too; empty when no folder can be named, and every write fails.
  std::wstring userDir;
};

// Looked up from the options and the running program on every call: a few
// system calls, and never stale across Starts.
ProgramLayout FindProgramLayout(const RuntimeOptions& options);
// As the last Start's options lay it out.
ProgramLayout FindProgramLayout();

// Makes `dir` (with a trailing separator) and any folder above it that is
// missing, each private to the user; true when it is a folder afterwards.
bool MakeFolders(const std::wstring& dir);

// A file of the pack directory is read from the user folder when it is there
// (the files the program wrote, or a piece the player replaced), else from
// the pack. Other paths are returned as they are.
std::wstring ReadLocation(const std::wstring& path);

// A file of the pack directory is written to the user folder; with
// `makeFolder` the folder is created first when missing. Empty when the
// write cannot happen there.
std::wstring WriteLocation(const std::wstring& path, bool makeFolder);

}  // namespace platform::detail
