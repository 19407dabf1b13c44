#include "desktop_backend.h"

#include <SDL.h>
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11) && defined(TIDEWICK_WITH_XLIB)
#include <X11/Xatom.h>
#endif

#include <algorithm>
#include <memory>

#include "activation.h"
#include "away_clock.h"
#include "desktop_audio.h"
#include "desktop_presenter.h"
#include "hang_up.h"
#include "key_input.h"
#include "pen_input.h"
#include "platform/display.h"
#include "platform/window.h"
#include "platform/window_scale.h"
#include "trace.h"
#include "wait_and_fire.h"

namespace platform::detail {
namespace {

// The room for a window on the first display, in desktop units.
SDL_Rect UsableBounds() {
  SDL_Rect usable{0, 0, display::kWidth * 2, display::kHeight * 2};
  SDL_GetDisplayUsableBounds(0, &usable);
  return usable;
}

uint64_t SinceFirstCall() {
  static const uint64_t start = SDL_GetTicks64();
  return SDL_GetTicks64() - start;
}

class DesktopBackend final : public Backend {
 public:
  bool Start(const RuntimeOptions& options) override {
    Renderer renderer = options.renderer;
    if (renderer == Renderer::kAuto && RendererDrawnByTheProcessor()) renderer = Renderer::kSoftware;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      SDL_Log("Tidewick: no display: %s", SDL_GetError());
      return false;
    }
    // The screen saver is the game's to hold off, in outings only.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Closing the window is a request the player may take back, not a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The click that brings the window to the front is a tap like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    keepRunning_ = options.keepRunning;
    fill_ = options.fill;
    // Made hidden at the display's own size first: only a window tells how
    // many physical pixels a desktop unit has.
    window_ = SDL_CreateWindow("Tidewick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, display::kWidth,
                               display::kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) presenter_ = MakeDesktopPresenter(window_, renderer);
    if (!presenter_) {
      SDL_Log("Tidewick: cannot open a window: %s", SDL_GetError());
      CloseWindow();
      return false;
    }
    Trace("renderer " + PresentationName());
    PlaceWindow(options);
    Redraw();
    CatchHangUp();
    return true;
  }

  void Stop() override {
    AudioShutdown();
    CloseWindow();
  }

  // Real time, counted from the first reading in the process, less the time
  // the player was away: it stands still meanwhile.
  uint64_t Now() override { return clock_.Now(SinceFirstCall()); }

  void Sleep(uint32_t ms) override {
    // Keeps the window alive without dispatching anything to the program.
    // Real time: the game's clock may stand still while the player is away.
    const uint64_t end = SinceFirstCall() + ms;
    for (uint64_t now = SinceFirstCall(); now < end; now = SinceFirstCall()) {
      SDL_PumpEvents();
      SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(end - now, 5)));
    }
  }

  void Present(const uint16_t* pixels) override {
    if (presenter_) presenter_->Show(pixels);
  }
  std::string PresentationName() const override { return presenter_ ? presenter_->Name() : "none"; }

  void QueueWave(const wave::Format& format, const uint8_t* data, uint32_t length) override {
    AudioQueue(format, data, length);
  }
  void SetVolume(uint32_t volume) override { AudioSetVolume(volume); }
  bool PlaySoundFile(const std::string& path, bool loop) override { return AudioPlayFile(path, loop); }
  void StopSoundFile() override { AudioStopFile(); }

  void ShowMessage(const std::string& text) override {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Tidewick", text.c_str(), window_);
  }

  void SetUnsavedProgress(bool unsaved) override { unsaved_ = unsaved; }

  // The screen saver may start in the menus; SDL would keep it off throughout.
  void KeepScreenOn(bool on) override {
    if (on) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }

  int RunMessageLoop() override {
    // A tenth of a second at most between two looks at the clock.
    RunWaitAndFire(*this, clock_, 100, [this](uint32_t ms) { return WaitAndHandle(ms); });
    // The caller ends the program the orderly way, closing the display first.
    return 0;
  }

 private:
  void CloseWindow() {
    ReleaseHangUp();
    presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    penDown_ = false;
    closing_ = false;
    coveringScreen_ = false;
    minimised_ = false;
    focused_ = true;
    clock_ = AwayClock{};
    SDL_Quit();
  }

  // The window at the scale asked for, or the largest that fits; sized in
  // physical pixels so that each display pixel is a whole number of them.
  void PlaceWindow(const RuntimeOptions& options) {
    int unitsWide = 0;
    int pixelsWide = 0;
    SDL_GetWindowSize(window_, &unitsWide, nullptr);
    presenter_->PixelSize(&pixelsWide, nullptr);
    const double density = unitsWide > 0 ? static_cast<double>(pixelsWide) / unitsWide : 1.0;
    const SDL_Rect usable = UsableBounds();
    const WindowScale size = ChooseWindowScale(options.scale, usable.w, usable.h, density);
    if (size.reduced)
      SDL_Log("Tidewick: --scale %d does not fit the screen, using %d", options.scale, size.scale);
    SDL_SetWindowSize(window_, size.width, size.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    const WindowScale smallest = ChooseWindowScale(1, display::kWidth, display::kHeight, density);
    SDL_SetWindowMinimumSize(window_, smallest.width, smallest.height);
    SDL_ShowWindow(window_);
    if (options.fullScreen) {
      // Once the window system has shown the window, or it forgets the new size.
      SDL_PumpEvents();
      ToggleFullScreen();
    }
  }

  // Sharp where asked, and by default full screen, where a whole scale
  // would leave much of the screen unused.
  void Redraw() {
    const bool fullScreen = coveringScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    presenter_->SetSharp(fill_ == Fill::kSharp || (fill_ == Fill::kDefault && fullScreen));
    presenter_->Redraw();
  }

  // Where the pen is on the display; a point beyond its edge is clamped
  // where the pen is delivered.
  Point ToDisplay(int x, int y) const { return presenter_->ToDisplay(window_, x, y); }

  // On X a window manager puts a window full screen when asked; without one
  // nobody does, while SDL believes the window took the screen's size.
  bool WindowManagerShowsFullScreen() {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(TIDEWICK_WITH_XLIB)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
      Display* x = info.info.x11.display;
      const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
      if (check == None) return false;
      Atom type = None;
      int format = 0;
      unsigned long count = 0;
      unsigned long after = 0;
      unsigned char* data = nullptr;
      const bool present = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format,
                                              &count, &after, &data) == Success &&
                           count == 1;
      if (data) XFree(data);
      return present;
    }
#endif
    return true;
  }

  void ToggleFullScreen() {
    if (coveringScreen_) {
      SDL_SetWindowBordered(window_, SDL_TRUE);
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
      coveringScreen_ = false;
    } else if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
      SDL_SetWindowFullscreen(window_, 0);
    } else if (WindowManagerShowsFullScreen()) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      // The window covers the screen itself, borderless.
      SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
      SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
      SDL_Rect screen{0, 0, windowed_.w, windowed_.h};
      SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, screen.x, screen.y);
      SDL_SetWindowSize(window_, screen.w, screen.h);
      coveringScreen_ = true;
    }
    Redraw();
  }

  // Minimised or without the focus, the program's clock stands still; so it
  // does while the player answers whether to leave.
  void UpdateAway() {
    clock_.SetAway(asking_ || (!keepRunning_ && (minimised_ || !focused_)), SinceFirstCall());
  }

  // The window's close button, Alt+F4 or the window system's quit: at once,
  // unless catches since the last save would be lost and the player stays.
  void CloseRequested() {
    if (closing_) return;
    if (!unsaved_) {
      closing_ = true;
      return;
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kStay, "Stay"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kLeave, "Leave"},
    };
    const SDL_MessageBoxData question{SDL_MESSAGEBOX_WARNING, window_, "Leave the outing?",
                                      "Leave the outing? Catches since the last save will be lost.",
                                      SDL_arraysize(buttons), buttons, nullptr};
    asking_ = true;
    UpdateAway();
    int answer = kStay;
    if (SDL_ShowMessageBox(&question, &answer) != 0) answer = kLeave;  // no way to ask: as without the question
    asking_ = false;
    UpdateAway();
    Trace(std::string("close ") + (answer == kLeave ? "leave" : "stay"));
    closing_ = answer == kLeave;
  }

  bool WaitAndHandle(uint32_t ms) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(ms))) {
      Handle(event);
      while (!closing_ && SDL_PollEvent(&event)) Handle(event);
    }
    if (HungUp()) closing_ = true;
    return !closing_;
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      // A signal (SIGTERM, SIGINT): nobody to ask.
      case SDL_QUIT: closing_ = true; break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          penDown_ = true;
          // The up must reach us even when the mouse is released outside the window.
          SDL_CaptureMouse(SDL_TRUE);
          DeliverPen(PenEvent::kDown, ToDisplay(event.button.x, event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        // A stylus has no hover: moves count only while it is down.
        if (penDown_) DeliverPen(PenEvent::kMove, ToDisplay(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && penDown_) {
          penDown_ = false;
          SDL_CaptureMouse(SDL_FALSE);
          DeliverPen(PenEvent::kUp, ToDisplay(event.button.x, event.button.y));
        }
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11) ToggleFullScreen();
        if (event.key.keysym.sym == SDLK_ESCAPE) DeliverKey(kKeyEscape);
        break;
      case SDL_WINDOWEVENT: {
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE: CloseRequested(); break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: Redraw(); break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            UpdateAway();
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            UpdateAway();
            break;
          // The activation handlers run whether or not the clock stops.
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            UpdateAway();
            DeliverActivation(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            UpdateAway();
            DeliverActivation(false);
            break;
          default: break;
        }
        break;
      }
      default: break;
    }
  }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<DesktopPresenter> presenter_;
  Fill fill_ = Fill::kDefault;
  bool penDown_ = false;
  bool closing_ = false;
  bool coveringScreen_ = false;
  SDL_Rect windowed_{};  // where the window was before it covered the screen
  bool keepRunning_ = false;
  static constexpr int kStay = 0;
  static constexpr int kLeave = 1;
  bool unsaved_ = false;
  bool asking_ = false;
  bool minimised_ = false;
  // Until the window system says otherwise: without a window manager the focus may never come.
  bool focused_ = true;
  AwayClock clock_;
};

}  // namespace

std::unique_ptr<Backend> MakeDesktopBackend() { return std::make_unique<DesktopBackend>(); }

}  // namespace platform::detail
