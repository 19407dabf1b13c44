// Which backends a program has, listed once and in order. Private to the platform library.
#pragma once

#include <memory>
#include <span>

#include "backend.h"
#include "platform/runtime_options.h"

namespace platform::detail {

struct BackendEntry {
  const char* name;
  bool interactive;
  // Null when this program was linked without it.
  std::unique_ptr<Backend> (*make)();
};

// Every backend of this build, the interactive ones in the order a start tries them.
std::span<const BackendEntry> Backends();

// Makes a new backend of this kind the active one: the first entry of that
// kind this program has. With none, the active one is kept and the reason
// goes to stderr, naming the backends there are.
bool SelectBackend(BackendKind kind);

}  // namespace platform::detail
