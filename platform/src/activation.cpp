/*
 * Passes a change of activation to the main window as two handler calls in turn, naming no other
 * window.
 */
#include "activation.h"

#include "platform/window.h"

namespace platform::detail {

void DeliverActivation(bool active) {
  Window* frame = GetMainWnd();
  if (!frame) return;
  if (active) {
    frame->OnActivate(kActive, nullptr, false);
    frame->OnSetFocus(nullptr);
  } else {
    frame->OnActivate(kInactive, nullptr, false);
    frame->OnKillFocus(nullptr);
  }
}

}  // namespace platform::detail
