/*
 * Gives the path-based readers a file to open: one temporary directory per process, also used as
 * the program directory, holds a single file that is rewritten for each input.
 */
#include "fuzz_file.h"

#include <cstdio>

#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "temp_dir.h"

namespace kqfuzz {
namespace {

// Removed when the fuzzing process ends.
const tidewick::test::TempDir& Dir() {
  static const tidewick::test::TempDir dir("kqlib-fuzz");
  return dir;
}

}  // namespace

void StartOnce() {
  static const bool started = [] {
    platform::RuntimeOptions options;
    options.backend = platform::BackendKind::kHeadless;
    options.programDir = platform::FromUtf8(Dir().Slashed());
    return platform::Start(options);
  }();
  (void)started;
  platform::headless::ClearTrace();
}

const std::wstring& WriteInput(const uint8_t* data, size_t size) {
  static const std::string name = (Dir() / "input").string();
  static const std::wstring path = platform::FromUtf8(name);
  FILE* file = std::fopen(name.c_str(), "wb");
  if (file != nullptr) {
    // With no bytes the write is skipped, but opening with "wb" has already emptied the file, so
    // nothing of an earlier input remains.
    if (size != 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  return path;
}

}  // namespace kqfuzz
