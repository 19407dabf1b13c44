// The browser backend: the page's canvas shows the display, pointer events are
// the stylus, and every wait hands the thread back to the browser (the program
// is built with ASYNCIFY, so a wait unwinds to the event loop and resumes).
// Private to the platform library.
#pragma once

#include <memory>

#include "backend.h"

namespace platform::detail {

// Weak: the page's backend needs the page's scripts, so only the program the
// page runs links it; in any other program this is null.
[[gnu::weak]] std::unique_ptr<Backend> MakeWebBackend();

}  // namespace platform::detail
