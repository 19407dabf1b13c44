// Which backends this build has. Each backend's source registers itself, so a
// build adds a backend by compiling one more file. The desktop and the browser
// builds each register their own interactive backend under BackendKind::kInteractive.
#pragma once

#include <memory>

#include "backend.h"
#include "platform/runtime_options.h"

namespace platform::detail {

using BackendFactory = std::unique_ptr<Backend> (*)();

// A backend's source defines one of these at namespace scope.
struct BackendRegistration {
  BackendRegistration(BackendKind kind, BackendFactory make);
};

// Makes a new backend of this kind the active one; false (and the active one
// kept) when the build has none of that kind.
bool SelectBackend(BackendKind kind);

}  // namespace platform::detail
