// The desktop backend: one SDL window showing the display at an integer scale;
// the left mouse button is the stylus.
#include <SDL.h>

#include <algorithm>
#include <memory>

#include "backend_registry.h"
#include "desktop_audio.h"
#include "pen_input.h"
#include "platform/display.h"
#include "platform/window.h"
#include "timers.h"

namespace platform::detail {
namespace {

constexpr int kLargestScale = 4;

int FittingScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  int scale = kLargestScale;
  while (scale > 1 && (display::kWidth * scale > usable.w || display::kHeight * scale > usable.h)) --scale;
  return scale;
}

// The renderer already hands mouse events over in display coordinates
// (its logical size), letterboxing and scale taken out; a point beyond the
// screen's edge is clamped where the pen is delivered.
bool ToDisplay(int x, int y, Point* point) {
  point->x = x;
  point->y = y;
  return true;
}

uint64_t SinceFirstCall() {
  static const uint64_t start = SDL_GetTicks64();
  return SDL_GetTicks64() - start;
}

class DesktopBackend final : public Backend {
 public:
  bool Start(const RuntimeOptions& options) override {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      SDL_Log("Tidewick: no display: %s", SDL_GetError());
      return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    const int scale = options.scale > 0 ? options.scale : FittingScale();
    window_ = SDL_CreateWindow("Tidewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display::kWidth * scale,
                               display::kHeight * scale,
                               SDL_WINDOW_RESIZABLE | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_) {
      SDL_RenderSetLogicalSize(renderer_, display::kWidth, display::kHeight);
      SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, display::kWidth,
                                   display::kHeight);
    }
    if (!texture_) {
      SDL_Log("Tidewick: cannot open a window: %s", SDL_GetError());
      CloseWindow();
      return false;
    }
    Redraw();
    return true;
  }

  void Stop() override {
    AudioShutdown();
    CloseWindow();
  }

  // Real time, counted from the first reading in the process.
  uint64_t Now() override { return SinceFirstCall(); }
  void ReachTime(uint64_t) override {}

  void Sleep(uint32_t ms) override {
    // Keeps the window alive without dispatching anything to the program.
    const uint64_t end = Now() + ms;
    for (uint64_t now = Now(); now < end; now = Now()) {
      SDL_PumpEvents();
      SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(end - now, 5)));
    }
  }

  void Present(const uint16_t* pixels) override {
    if (!texture_) return;
    SDL_UpdateTexture(texture_, nullptr, pixels, display::kWidth * 2);
    Redraw();
  }

  void QueueWave(const wave::Format& format, const uint8_t* data, uint32_t length) override {
    AudioQueue(format, data, length);
  }
  void SetVolume(uint32_t volume) override { AudioSetVolume(volume); }
  bool PlaySoundFile(const std::string& path, bool loop) override { return AudioPlayFile(path, loop); }
  void StopSoundFile() override { AudioStopFile(); }

  void ShowMessage(const std::string& text) override {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tidewick", text.c_str(), window_);
  }

  int RunMessageLoop() override {
    while (!closing_) {
      const uint64_t now = Now();
      const uint64_t due = NextTimerDue();
      const int timeout = due <= now ? 0 : static_cast<int>(std::min<uint64_t>(due - now, 100));
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, timeout)) {
        Handle(event);
        while (!closing_ && SDL_PollEvent(&event)) Handle(event);
      }
      if (!closing_) FireDueTimers(Now());
    }
    // The caller ends the program the orderly way, closing the display first.
    return 0;
  }

 private:
  void CloseWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    penDown_ = false;
    closing_ = false;
    SDL_Quit();
  }

  void Redraw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    Redraw();
  }

  void Handle(const SDL_Event& event) {
    Point p;
    switch (event.type) {
      case SDL_QUIT: closing_ = true; break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && ToDisplay(event.button.x, event.button.y, &p)) {
          penDown_ = true;
          // The up must reach us even when the mouse is released outside the window.
          SDL_CaptureMouse(SDL_TRUE);
          DeliverPen(PenEvent::kDown, p);
        }
        break;
      case SDL_MOUSEMOTION:
        // A stylus has no hover: moves count only while it is down.
        if (penDown_ && ToDisplay(event.motion.x, event.motion.y, &p)) DeliverPen(PenEvent::kMove, p);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && penDown_ && ToDisplay(event.button.x, event.button.y, &p)) {
          penDown_ = false;
          SDL_CaptureMouse(SDL_FALSE);
          DeliverPen(PenEvent::kUp, p);
        }
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullScreen();
        break;
      case SDL_WINDOWEVENT: {
        Window* frame = GetMainWnd();
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE: closing_ = true; break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: Redraw(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (frame) {
              frame->OnActivate(kActive, nullptr, false);
              frame->OnSetFocus(nullptr);
            }
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            if (frame) {
              frame->OnActivate(kInactive, nullptr, false);
              frame->OnKillFocus(nullptr);
            }
            break;
          default: break;
        }
        break;
      }
      default: break;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool penDown_ = false;
  bool closing_ = false;
};

const BackendRegistration kDesktop{BackendKind::kDesktop,
                                   []() -> std::unique_ptr<Backend> { return std::make_unique<DesktopBackend>(); }};

}  // namespace
}  // namespace platform::detail
