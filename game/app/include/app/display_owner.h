// The display for the whole run, as both windows reach it through FrameServices.
// Kept apart from the rest of the services so that the windows' drawing never
// leads back into the code that starts and pauses the outing.
#pragma once

#include "kqlib.h"
#include "shell/frame_services.h"

class DisplayOwner : public FrameServices {
 public:
  CKQLib* GetDisplay() final { return &m_display; }

 protected:
  ~DisplayOwner() = default;

 private:
  CKQLib m_display;
};
