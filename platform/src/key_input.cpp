/*
 * Traces each key press, then forwards it to the main window if there is one.
 */
#include "key_input.h"

#include <string>

#include "platform/window.h"
#include "trace.h"

namespace platform::detail {

void DeliverKey(uint32_t key) {
  Trace("key " + std::to_string(key));
  if (Window* frame = GetMainWnd()) frame->OnKeyDown(key);
}

}  // namespace platform::detail
