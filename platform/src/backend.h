// What the backends differ in: the clock, waiting, showing frames, sound output,
// message boxes and the message loop. Everything else (windows, timers, the
// display memory, files, the trace) is shared and calls down into this.
// Private to the platform library.
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime_options.h"

namespace platform::wave {
struct Format;
}

namespace platform::detail {

class Backend {
 public:
  virtual ~Backend() = default;

  // Called by platform::Start once the shared state is reset and before
  // anything else of this object; false leaves the program unable to run.
  virtual bool Start(const RuntimeOptions& options) = 0;
  // Called by platform::Shutdown for every Start that succeeded, after the
  // windows are gone: release the OS resources (window, audio device).
  virtual void Stop() = 0;

  // Milliseconds since Start; every timestamp (trace, timers, GetTickCount)
  // reads it. It never goes backwards.
  virtual uint64_t Now() = 0;
  // Called by platform::Sleep, after the trace recorded it: let `ms` pass
  // without delivering anything to the program, keeping the OS (window,
  // browser) responsive meanwhile.
  virtual void Sleep(uint32_t ms) = 0;

  // Called by display::EndDraw with the frame just drawn, upright,
  // 240 x 320 RGB565 row by row; the pixels are valid only during the call.
  virtual void Present(const uint16_t* pixels) = 0;
  // What shows the frames, for the trace and --timing.
  virtual std::string PresentationName() const = 0;

  // Called by wave::Write: play the buffer after the ones queued before it.
  // The data is valid only during the call.
  virtual void QueueWave(const wave::Format& format, const uint8_t* data, uint32_t length) = 0;
  // Called by wave::SetDeviceVolume; governs the wave output and the sound played by name.
  virtual void SetVolume(uint32_t volume) = 0;
  // Called by PlaySoundW for a file that exists: cut off the sound playing
  // and play this WAV file; false when it cannot be played.
  virtual bool PlaySoundFile(const std::string& path, bool loop) = 0;
  // Called by PlaySoundW to stop the sound played by name (a null path or a missing file).
  virtual void StopSoundFile() = 0;

  // Called by SetUnsavedProgress and KeepScreenOn when the value changes.
  virtual void SetUnsavedProgress(bool unsaved) = 0;
  virtual void KeepScreenOn(bool on) = 0;

  // Called by MessageBoxW after the trace recorded it: show the text with an
  // OK button and return once it is dismissed.
  virtual void ShowMessage(const std::string& text) = 0;

  // Called by RunMessageLoop: deliver input (through DeliverPen) and due
  // timers (through RunWaitAndFire) until the user closes the program;
  // returns the exit status. A backend driven from outside returns at once.
  virtual int RunMessageLoop() = 0;
};

// The backend chosen by the last Start (before any Start: the one the default
// options name). It lives as long as the process.
Backend& ActiveBackend();

}  // namespace platform::detail
