#include "desktop_presenter.h"

#include <cstring>

#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace platform::detail {

PictureBox DesktopPresenter::Box() const {
  int width = 0, height = 0;
  PixelSize(&width, &height);
  return FitPicture(width, height, sharp_);
}

Point DesktopPresenter::ToDisplay(SDL_Window* window, int x, int y) const {
  int unitsWide = 0, unitsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
  SDL_GetWindowSize(window, &unitsWide, &unitsHigh);
  PixelSize(&pixelsWide, &pixelsHigh);
  // Events come in desktop units; the picture is placed in pixels.
  const int px = unitsWide > 0 ? static_cast<int>(static_cast<int64_t>(x) * pixelsWide / unitsWide) : x;
  const int py = unitsHigh > 0 ? static_cast<int>(static_cast<int64_t>(y) * pixelsHigh / unitsHigh) : y;
  return DisplayPointAt(Box(), px, py);
}

#if !defined(_WIN32)
namespace {

// OpenGL drawn by the processor, as Mesa and others name it: scaling there
// costs more than doing it ourselves.
bool DrawnByTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (std::strcmp(info.name, "software") == 0) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string text(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR", "swrast", "SwiftShader"}) {
    if (text.find(software) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// Asked in a child process, so that this one never loads the graphics
// library, which a software rasteriser makes tens of megabytes, nor keeps
// what it allocates. The child has its own connection to the window system.
bool RendererDrawnByTheProcessor() {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    int answer = 2;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
      SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
      SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
      if (renderer) answer = DrawnByTheProcessor(renderer) ? 1 : 0;
    }
    _exit(answer);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}
#else
// Windows renders through Direct3D, which a system without a graphics driver
// still runs: only SDL's own software renderer is worth telling apart, and
// MakeDesktopPresenter does that by the renderer's name.
bool RendererDrawnByTheProcessor() { return false; }
#endif

std::unique_ptr<DesktopPresenter> MakeDesktopPresenter(SDL_Window* window, Renderer renderer) {
  if (renderer != Renderer::kSoftware) {
    if (SDL_Renderer* made = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) {
      SDL_RendererInfo info;
      const bool sdlsOwn = SDL_GetRendererInfo(made, &info) == 0 && std::strcmp(info.name, "software") == 0;
      if (renderer == Renderer::kGpu || !sdlsOwn) {
        if (auto gpu = MakeGpuPresenter(window, made)) return gpu;
      }
      SDL_DestroyRenderer(made);
    }
  }
  return MakeSoftwarePresenter(window);
}

}  // namespace platform::detail
