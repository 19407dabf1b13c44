/*
 * Holds the single active backend and picks its replacement from a constant table fixed at compile
 * time. SelectBackend walks the table in order and swaps the shared pointer. ActiveBackend reads
 * that pointer and, while it is still null, first selects the kind the default options name.
 */
#include "backend_table.h"

#include <cstdio>
#include <string>

#include "headless_backend.h"
#ifdef __EMSCRIPTEN__
#include "web_backend.h"
#else
#include "desktop_backend.h"
#endif

namespace platform::detail {
namespace {

const BackendEntry kBackends[] = {
    {"headless", false, MakeHeadlessBackend},
#ifdef __EMSCRIPTEN__
    {"web", true, MakeWebBackend},
#else
    {"desktop", true, MakeDesktopBackend},
#endif
};

// Never destroyed: a static window object may still trace (and so read the
// clock) while the process ends.
Backend*& Active() {
  static Backend* active = nullptr;
  return active;
}

std::string NamesPresent() {
  std::string names;
  for (const BackendEntry& entry : kBackends) {
    if (!entry.make) continue;
    if (!names.empty()) names += ", ";
    names += entry.name;
  }
  return names;
}

}  // namespace

std::span<const BackendEntry> Backends() { return kBackends; }

bool SelectBackend(BackendKind kind) {
  const bool interactive = kind == BackendKind::kInteractive;
  for (const BackendEntry& entry : kBackends) {
    if (entry.interactive != interactive || !entry.make) continue;
    // The old backend is destroyed before the new one is made, so the two never overlap; a
    // reference taken earlier from ActiveBackend is invalid from here on.
    delete Active();
    Active() = entry.make().release();
    return true;
  }
  std::fprintf(stderr, "platform: this program has no %s backend (it has: %s)\n",
               interactive ? "interactive" : "headless", NamesPresent().c_str());
  return false;
}

Backend& ActiveBackend() {
  if (!Active()) SelectBackend(RuntimeOptions{}.backend);
  return *Active();
}

}  // namespace platform::detail
