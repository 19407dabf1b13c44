// What the game window and the front end may ask of the frame that owns them,
// so that they need not know the frame: the display they draw on, and the
// hand-over between the two windows.
#pragma once

#include "kqlib.h"
#include "platform/window.h"

class FrameServices {
 public:
  virtual CKQLib* GetDisplay() = 0;
  virtual int NewGame(int scene, int hour) = 0;
  virtual int HasSaveFile() = 0;
  virtual int LoadGame(int scene, int hour) = 0;
  // Takes the options off a paused outing and lets the outing go on.
  virtual void CloseOptions() = 0;

 protected:
  ~FrameServices() = default;
};

// The application's main window as the frame's services (null before start-up).
inline FrameServices* GetFrameServices() { return dynamic_cast<FrameServices*>(platform::GetMainWnd()); }
