// How the desktop shows a frame in its window: through SDL's renderer on the
// graphics processor, or scaled by the program itself into the window's own
// pixels where no graphics processor would do it. Private to the platform.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/runtime_options.h"
#include "platform/window_scale.h"

namespace platform::detail {

class DesktopPresenter {
 public:
  virtual ~DesktopPresenter() = default;

  // What shows the frames, as the trace and --timing name it: "gpu <renderer>"
  // or "software <kernel's unit>".
  virtual std::string Name() const = 0;
  // The window's size in pixels.
  virtual void PixelSize(int* width, int* height) const = 0;
  // A new frame, 240 x 320 RGB565 row by row.
  virtual void Show(const uint16_t* frame) = 0;
  // The last frame again, for a window exposed, resized, or filled anew.
  virtual void Redraw() = 0;

  void SetSharp(bool sharp) { sharp_ = sharp; }
  bool Sharp() const { return sharp_; }
  // The picture's place in the window at its present size.
  PictureBox Box() const;
  // The display pixel under a point of the window, in desktop units.
  Point ToDisplay(SDL_Window* window, int x, int y) const;

 private:
  bool sharp_ = false;
};

// Whether SDL's renderer would draw on the processor here (a software
// rasteriser behind OpenGL, or SDL's own). Asked before SDL starts.
bool RendererDrawnByTheProcessor();

// Chooses the path for `window` (without a renderer yet); null, with SDL's
// error set, when neither path can show anything.
std::unique_ptr<DesktopPresenter> MakeDesktopPresenter(SDL_Window* window, Renderer renderer);

// The two paths, for MakeDesktopPresenter.
std::unique_ptr<DesktopPresenter> MakeGpuPresenter(SDL_Window* window, SDL_Renderer* renderer);
std::unique_ptr<DesktopPresenter> MakeSoftwarePresenter(SDL_Window* window);

}  // namespace platform::detail
