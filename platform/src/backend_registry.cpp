#include "backend_registry.h"

#include <map>

namespace platform::detail {
namespace {

std::map<BackendKind, BackendFactory>& Factories() {
  static std::map<BackendKind, BackendFactory> factories;
  return factories;
}

// Never destroyed: a static window object may still trace (and so read the
// clock) while the process ends.
Backend*& Active() {
  static Backend* active = nullptr;
  return active;
}

}  // namespace

BackendRegistration::BackendRegistration(BackendKind kind, BackendFactory make) { Factories()[kind] = make; }

bool SelectBackend(BackendKind kind) {
  const auto found = Factories().find(kind);
  if (found == Factories().end()) return false;
  delete Active();
  Active() = found->second().release();
  return true;
}

Backend& ActiveBackend() {
  if (!Active()) SelectBackend(RuntimeOptions{}.backend);
  return *Active();
}

}  // namespace platform::detail
