// The headless backend: a virtual clock that moves only when told, frames and
// sounds that go nowhere but into the trace. Driven by platform::headless.
// Private to the platform library.
#pragma once

#include <cstdint>
#include <memory>

#include "backend.h"

namespace platform::detail {

std::unique_ptr<Backend> MakeHeadlessBackend();

// Moves the virtual clock on to `ms` unless it is past it already (a handler
// slept): the headless driver does so before each timer it fires and at the
// end of a wait. A new headless backend sets it back to 0.
void ReachHeadlessTime(uint64_t ms);

}  // namespace platform::detail
