// The desktop backend: one SDL window showing the display at an integer scale;
// the left mouse button is the stylus.
#include <SDL.h>

#include <algorithm>

#include "audio_output.h"
#include "platform/display.h"
#include "platform/window.h"
#include "runtime_state.h"
#include "trace.h"

namespace platform::detail {
namespace {

constexpr int kLargestScale = 4;

struct Desktop {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool penDown = false;
  bool closing = false;
};

Desktop& TheDesktop() {
  static Desktop desktop;
  return desktop;
}

// Steps down from kLargestScale until both sides fit the usable area, and stops at 1 even if that
// is still too big. With 1920 x 1040 usable, the 240 x 320 display needs 1280 rows at 4 but 960 at
// 3, so 3 is chosen.
int FittingScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 2;
  int scale = kLargestScale;
  while (scale > 1 && (display::kWidth * scale > usable.w || display::kHeight * scale > usable.h)) --scale;
  return scale;
}

// The texture keeps the last frame, so an exposed or resized window can be repainted without
// asking the program to draw. Clearing first blackens the bars around the scaled picture.
void Redraw() {
  Desktop& d = TheDesktop();
  SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
  SDL_RenderClear(d.renderer);
  SDL_RenderCopy(d.renderer, d.texture, nullptr, nullptr);
  SDL_RenderPresent(d.renderer);
}

// The renderer already hands mouse events over in display coordinates
// (its logical size), letterboxing and scale taken out.
bool ToDisplay(int x, int y, Point* point) {
  point->x = x;
  point->y = y;
  return true;
}

void ToggleFullScreen() {
  SDL_Window* window = TheDesktop().window;
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Redraw();
}

// Turns one SDL event into a pen, activation, full-screen or closing action. penDown pairs the pen
// calls: a move or an up goes through only after a left press was seen here.
void Handle(const SDL_Event& event) {
  Desktop& d = TheDesktop();
  Point p;
  switch (event.type) {
    case SDL_QUIT: d.closing = true; break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && ToDisplay(event.button.x, event.button.y, &p)) {
        d.penDown = true;
        DeliverPen(PenEvent::kDown, p);
      }
      break;
    case SDL_MOUSEMOTION:
      // A stylus has no hover: moves count only while it is down.
      if (d.penDown && ToDisplay(event.motion.x, event.motion.y, &p)) DeliverPen(PenEvent::kMove, p);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && d.penDown && ToDisplay(event.button.x, event.button.y, &p)) {
        d.penDown = false;
        DeliverPen(PenEvent::kUp, p);
      }
      break;
    case SDL_KEYDOWN:
      // Holding F11 sends repeats, which would otherwise flip the mode over and over.
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullScreen();
      break;
    case SDL_WINDOWEVENT: {
      Window* frame = GetMainWnd();
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: d.closing = true; break;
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

}  // namespace

bool DesktopStart(const RuntimeOptions& options) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    SDL_Log("Tidewick: no display: %s", SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  const int scale = options.scale > 0 ? options.scale : FittingScale();
  Desktop& d = TheDesktop();
  // A closing flag left from an earlier run would end DesktopRun at once.
  d = Desktop{};
  d.window = SDL_CreateWindow("Tidewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display::kWidth * scale,
                              display::kHeight * scale,
                              SDL_WINDOW_RESIZABLE | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  // Each step runs only if the one before succeeded, so a null texture below stands for a failure
  // at any of them.
  if (d.window) d.renderer = SDL_CreateRenderer(d.window, -1, 0);
  if (d.renderer) {
    SDL_RenderSetLogicalSize(d.renderer, display::kWidth, display::kHeight);
    // Whole multiples only: a 500 x 700 window shows the 240 x 320 picture at 2, as 480 x 640,
    // with black around it.
    SDL_RenderSetIntegerScale(d.renderer, SDL_TRUE);
    d.texture = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, display::kWidth,
                                  display::kHeight);
  }
  if (!d.texture) {
    SDL_Log("Tidewick: cannot open a window: %s", SDL_GetError());
    DesktopShutdown();
    return false;
  }
  Redraw();
  return true;
}

// Also cleans up after a half-finished start, so each pointer is tested. The texture goes before
// the renderer, which would otherwise free it first.
void DesktopShutdown() {
  Desktop& d = TheDesktop();
  if (d.texture) SDL_DestroyTexture(d.texture);
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.window) SDL_DestroyWindow(d.window);
  d = Desktop{};
  SDL_Quit();
}

void DesktopPresent(const uint16_t* pixels) {
  Desktop& d = TheDesktop();
  if (!d.texture) return;
  SDL_UpdateTexture(d.texture, nullptr, pixels, display::kWidth * 2);
  Redraw();
}

// Milliseconds since the first call, which itself returns about 0; the starting point survives a
// shutdown.
uint64_t DesktopNow() {
  static const uint64_t start = SDL_GetTicks64();
  return SDL_GetTicks64() - start;
}

void DesktopPumpWhileSleeping(uint32_t ms) {
  // Keeps the window alive without dispatching anything to the program.
  const uint64_t end = DesktopNow() + ms;
  for (uint64_t now = DesktopNow(); now < end; now = DesktopNow()) {
    SDL_PumpEvents();
    // Naps of at most 5 ms keep the pumping frequent; a 12 ms sleep takes about 5, 5 and 2. Pumped
    // events stay in SDL's queue until DesktopRun polls them.
    SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(end - now, 5)));
  }
}

int DesktopRun() {
  Desktop& d = TheDesktop();
  while (!d.closing) {
    const uint64_t now = DesktopNow();
    const uint64_t due = NextTimerDue();
    // An overdue timer gives 0, and testing for it first keeps the unsigned subtraction from
    // wrapping. Otherwise the wait is capped at 100 ms: a timer 30 ms ahead waits 30, one 5000
    // ahead waits 100.
    const int timeout = due <= now ? 0 : static_cast<int>(std::min<uint64_t>(due - now, 100));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) {
      Handle(event);
      while (!d.closing && SDL_PollEvent(&event)) Handle(event);
    }
    // Waiting input is handled before timers, and the clock is read again because the wait and the
    // handlers took time.
    if (!d.closing) FireDueTimers(DesktopNow());
  }
  // The caller ends the program the orderly way, closing the display first.
  return 0;
}

bool DesktopMessageBox(const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tidewick", text.c_str(), TheDesktop().window) == 0;
}

}  // namespace platform::detail
