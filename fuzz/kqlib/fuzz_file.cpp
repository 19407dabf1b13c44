#include "fuzz_file.h"

#include <unistd.h>

#include <cstdio>

#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"

namespace kqfuzz {

void StartOnce() {
  static const bool started = [] {
    platform::RuntimeOptions options;
    options.backend = platform::BackendKind::kHeadless;
    options.programDir = L"/tmp/";
    return platform::Start(options);
  }();
  (void)started;
  platform::headless::ClearTrace();
}

const std::wstring& WriteInput(const uint8_t* data, size_t size) {
  static const std::string name = "/tmp/kqlib_fuzz_" + std::to_string(::getpid());
  static const std::wstring path = platform::FromUtf8(name);
  FILE* file = std::fopen(name.c_str(), "wb");
  if (file != nullptr) {
    if (size != 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  return path;
}

}  // namespace kqfuzz
