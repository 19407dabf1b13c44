// The desktop backend: one SDL window showing the display at an integer scale;
// the left mouse button is the stylus, Esc the handheld's back key. Private
// to the platform library.
#pragma once

#include <memory>

#include "backend.h"

namespace platform::detail {

std::unique_ptr<Backend> MakeDesktopBackend();

}  // namespace platform::detail
