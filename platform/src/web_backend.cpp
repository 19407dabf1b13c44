// The browser backend: the page's canvas shows the display, pointer events are
// the stylus, and every wait hands the thread back to the browser (the program
// is built with ASYNCIFY, so a wait unwinds to the event loop and resumes).
// Once the page stops the program (another tab plays), no wait ever resumes:
// Module.tidewickHold (stop.pre.js) never settles.
#include "web_backend.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <deque>
#include <memory>

#include "activation.h"
#include "away_clock.h"
#include "key_input.h"
#include "pen_input.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "wait_and_fire.h"

namespace platform::detail {
namespace {

// What the page hands over between two turns of the message loop.
enum class PageEvent { kPenDown, kPenMove, kPenUp, kShown, kHidden, kEscape };

struct QueuedEvent {
  PageEvent event;
  Point point;
};

std::deque<QueuedEvent>& Queue() {
  static std::deque<QueuedEvent> queue;
  return queue;
}

EM_JS(void, PresentToCanvas, (const uint16_t* pixels), {
  TidewickScreen.present(HEAPU16, pixels >> 1);
  const root = document.documentElement;
  if (!root.dataset.ready) root.dataset.ready = "1";
});

// Returns after `ms`, or sooner once the page queued an event (Module.tidewickWake, page_events.pre.js).
EM_ASYNC_JS(void, WaitForPage, (double ms), {
  await new Promise((resolve) => {
    const done = () => {
      clearTimeout(timer);
      Module.tidewickWake = null;
      resolve();
    };
    const timer = setTimeout(done, ms);
    Module.tidewickWake = done;
  });
  await Module.tidewickHold();
});

// Lets `ms` pass, delivering nothing.
EM_ASYNC_JS(void, Pause, (double ms), {
  await new Promise((resolve) => setTimeout(resolve, ms));
  await Module.tidewickHold();
});

EM_ASYNC_JS(void, ShowDialog, (const char* text), {
  await Module.tidewickMessage(UTF8ToString(text));
  await Module.tidewickHold();
});

// A page cannot close itself: the game's end says so and offers the next
// game, which is the page loaded again; the ended one waits for that.
EM_ASYNC_JS(void, EndPage, (), {
  await Module.tidewickMessage("Tidewick has ended.", "Play again");
  location.reload();
  await new Promise(() => {});
});

// Sound goes through Module.tidewickSound (the program's sound_output.pre.js).
EM_JS(void, QueueSamples, (int channels, int bits, int rate, const uint8_t* data, uint32_t length), {
  Module.tidewickSound.queue(channels, bits, rate, HEAPU8.slice(data, data + length));
});
EM_ASYNC_JS(int, PlayFile, (const char* path, int loop), {
  const played = await Module.tidewickSound.playFile(UTF8ToString(path), loop !== 0);
  await Module.tidewickHold();
  return played ? 1 : 0;
});
EM_JS(void, StopFile, (), { Module.tidewickSound.stopFile(); });
EM_JS(void, SetLevels, (int left, int right), { Module.tidewickSound.setVolume(left / 0xffff, right / 0xffff); });

// The page shown or hidden, and the Escape key, as the desktop's window has
// them; once per page, however often the platform starts.
EM_JS(void, WatchPage, (), {
  if (Module.tidewickWatchesPage) return;
  Module.tidewickWatchesPage = true;
  document.addEventListener("visibilitychange", () => Module.tidewickPageEvent(document.hidden ? 4 : 3, 0, 0));
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && !event.repeat) Module.tidewickPageEvent(5, 0, 0);
  });
});

// Whether an outing runs, told to the page as a "tidewick-outing" event (the
// page keeps the screen on meanwhile).
EM_JS(void, TellOuting, (int running), {
  document.dispatchEvent(new CustomEvent("tidewick-outing", { detail: running !== 0 }));
});

// While set, leaving the page asks first (leave_prompt.js, the browser's own prompt).
EM_JS(void, TellUnsaved, (int unsaved), {
  document.dispatchEvent(new CustomEvent("tidewick-unsaved", { detail: unsaved !== 0 }));
});

class WebBackend final : public Backend {
 public:
  bool Start(const RuntimeOptions&) override {
    start_ = emscripten_get_now();
    Queue().clear();
    WatchPage();
    return true;
  }

  void Stop() override {
    StopFile();
    EndPage();
  }

  // The page's monotonic clock in whole milliseconds since Start, standing
  // still while the page is hidden.
  uint64_t Now() override { return clock_.Now(Elapsed()); }

  // Events arriving meanwhile stay queued for the message loop, as on the desktop.
  void Sleep(uint32_t ms) override { Pause(ms); }

  void Present(const uint16_t* pixels) override { PresentToCanvas(pixels); }
  std::string PresentationName() const override { return "page"; }

  void QueueWave(const wave::Format& format, const uint8_t* data, uint32_t length) override {
    QueueSamples(format.channels, format.bitsPerSample, static_cast<int>(format.samplesPerSec), data, length);
  }
  // The low half is the left channel's level, as on the desktop.
  void SetVolume(uint32_t volume) override {
    SetLevels(static_cast<int>(volume & 0xFFFF), static_cast<int>(volume >> 16));
  }
  bool PlaySoundFile(const std::string& path, bool loop) override { return PlayFile(path.c_str(), loop) != 0; }
  void StopSoundFile() override { StopFile(); }

  void ShowMessage(const std::string& text) override { ShowDialog(text.c_str()); }
  void SetUnsavedProgress(bool unsaved) override { TellUnsaved(unsaved ? 1 : 0); }
  void KeepScreenOn(bool on) override { TellOuting(on ? 1 : 0); }

  // A page is never closed from inside: the loop ends with the page. Waits
  // last a second at most.
  int RunMessageLoop() override {
    RunWaitAndFire(*this, clock_, 1000, [this](uint32_t ms) { return WaitAndDeliver(ms); });
    return 0;
  }

 private:
  uint64_t Elapsed() const {
    const double elapsed = std::floor(emscripten_get_now() - start_);
    return elapsed > 0 ? static_cast<uint64_t>(elapsed) : 0;
  }

  bool WaitAndDeliver(uint32_t ms) {
    if (Queue().empty() && ms > 0) WaitForPage(static_cast<double>(ms));
    while (!Queue().empty()) {
      const QueuedEvent next = Queue().front();
      Queue().pop_front();
      Deliver(next);
    }
    return true;
  }

  void Deliver(const QueuedEvent& queued) {
    switch (queued.event) {
      case PageEvent::kPenDown: DeliverPen(PenEvent::kDown, queued.point); break;
      case PageEvent::kPenMove: DeliverPen(PenEvent::kMove, queued.point); break;
      case PageEvent::kPenUp: DeliverPen(PenEvent::kUp, queued.point); break;
      case PageEvent::kShown:
        clock_.SetAway(false, Elapsed());
        DeliverActivation(true);
        break;
      case PageEvent::kHidden:
        clock_.SetAway(true, Elapsed());
        DeliverActivation(false);
        break;
      case PageEvent::kEscape: DeliverKey(kKeyEscape); break;
    }
  }

  double start_ = 0;
  AwayClock clock_;
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend() { return std::make_unique<WebBackend>(); }

}  // namespace platform::detail

// The page's events, queued for the message loop (kinds as PageEvent: 0 pen
// down, 1 move, 2 up at display point x, y, which may lie off the screen;
// 3 page shown, 4 hidden, 5 the Escape key).
extern "C" EMSCRIPTEN_KEEPALIVE void tidewick_page_event(int kind, int x, int y) {
  using platform::detail::PageEvent;
  if (kind < 0 || kind > static_cast<int>(PageEvent::kEscape)) return;
  platform::detail::Queue().push_back({static_cast<PageEvent>(kind), platform::Point{x, y}});
}
