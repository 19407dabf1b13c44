// The desktop's present (KQBlit through the platform into a real window, on
// either path) against the plain scale kernel enlarging the same frames into
// memory, interleaved in one process. Needs an X display (e.g. Xvfb) at least
// 960 x 1280; skipped without one.
//   cpu_us:   the process's CPU time per frame presented, every thread counted
//             (a software rasteriser draws on threads of its own)
//   kernel_us: the kernel's time per whole frame at the same scale
//   x_kernel: cpu_us / kernel_us; x_kernel_wall: the same by the clock
//   changed_rows: rows of the frame that differ from the one before
// Arguments: scale, path (0 SDL's renderer, 1 the program's own), frames
// (0 idle outing, 1 fight, 2 noise in a band of rows, 3 noise everywhere).
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "../kqlib/interleaved_timing.h"
#include "frame_scale.h"
#include "kqlib.h"
#include "platform/display.h"
#include "platform/runtime.h"
#include "platform/system.h"
#include "platform/window.h"
#include "present_frames.h"

namespace {

constexpr int kWidth = platform::display::kWidth;
constexpr int kHeight = platform::display::kHeight;
constexpr int kFrames = 48;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void ScaleFrame(const platform::detail::FrameScaleKernel& kernel, const uint16_t* frame, int scale,
                std::vector<uint32_t>* out) {
  const ptrdiff_t pitch = static_cast<ptrdiff_t>(kWidth) * scale;
  for (int y = 0; y < kHeight; ++y) {
    kernel.scaleRow(frame + static_cast<size_t>(y) * kWidth, kWidth, scale, out->data() + y * scale * pitch, pitch);
  }
}

// The game's window as SDL made it: the bench does not own it.
SDL_Window* GameWindow() {
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

// Whether two XRGB pixels differ by at most `tolerance` in every channel.
bool Near(unsigned long a, unsigned long b, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int difference = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(difference) > tolerance) return false;
  }
  return true;
}

// What the X server shows in the window against `expected`; empty when they agree.
std::string CompareShown(SDL_Window* window, const std::vector<uint32_t>& expected, int width, int height,
                         int tolerance) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "not an X window";
  XSync(info.info.x11.display, False);
  XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
  if (!image) return "the window cannot be read";
  std::string mismatch;
  for (int y = 0; y < height && mismatch.empty(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (!Near(XGetPixel(image, x, y), expected[static_cast<size_t>(y) * width + x], tolerance)) {
        mismatch = "the window shows another picture (first at " + std::to_string(x) + "," + std::to_string(y) + ")";
        break;
      }
    }
  }
  XDestroyImage(image);
  return mismatch;
}

void BM_PresentDesktop(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const bool software = state.range(1) != 0;
  const auto kind = static_cast<bench::FrameKind>(state.range(2));
  state.SetLabel(std::string(software ? "software " : "gpu ") + bench::FrameKindName(kind));
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no X display");
    return;
  }
  // Composed by the game on the headless backend, before the window opens.
  const std::vector<bench::Frame> frames = bench::MakeFrames(kind, kFrames);
  if (!platform::Start({.backend = platform::BackendKind::kInteractive,
                        .keepTraceInMemory = false,
                        .scale = scale,
                        .renderer = software ? platform::Renderer::kSoftware : platform::Renderer::kGpu})) {
    state.SkipWithError("the desktop does not start");
    return;
  }
  platform::FrameWindow window;
  window.CreateFrame(L"Tidewick");
  CKQLib lib;
  lib.KQInit(&window, nullptr);
  std::vector<_KQBMP> bitmaps(frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    CKQBitmapProc::CreateBlankBitmap(&bitmaps[i], kWidth, kHeight, 16, 6);
    std::memcpy(bitmaps[i].pBits, frames[i].data(), sizeof(uint16_t) * frames[i].size());
  }
  const platform::detail::FrameScaleKernel& kernel = platform::detail::BestFrameScaleKernel();
  std::vector<uint32_t> scaled(static_cast<size_t>(kWidth) * kHeight * scale * scale);

  SDL_Window* sdlWindow = GameWindow();
  int pixelsWide = 0, pixelsHigh = 0;
  if (sdlWindow) SDL_GetWindowSizeInPixels(sdlWindow, &pixelsWide, &pixelsHigh);
  const std::string path = platform::PresentationName();
  if (path.rfind(software ? "software" : "gpu", 0) != 0) {
    state.SkipWithError(("presented by " + path).c_str());
  } else if (pixelsWide != kWidth * scale || pixelsHigh != kHeight * scale) {
    const std::string size = std::to_string(pixelsWide) + "x" + std::to_string(pixelsHigh);
    state.SkipWithError(("the window is " + size + ": the screen is too small for the scale").c_str());
  } else {
    // The first presents map the window and draw it whole: not a frame's cost.
    for (_KQBMP& bitmap : bitmaps) lib.KQBlit(&bitmap, 0, 0, 0, 0, kNoColourKey);
    size_t shown = 0, peerAt = 0;
    long presents = 0;
    double peerCpu = 0;
    const double cpuBefore = platform::ProcessCpuSeconds();
    bench::Timing timing{};
    for (auto _ : state) {
      timing = bench::Interleave(
          [&] {
            lib.KQBlit(&bitmaps[shown++ % bitmaps.size()], 0, 0, 0, 0, kNoColourKey);
            ++presents;
          },
          [&] {
            const double begin = ThreadCpuSeconds();
            ScaleFrame(kernel, frames[peerAt++ % frames.size()].data(), scale, &scaled);
            benchmark::ClobberMemory();
            peerCpu += ThreadCpuSeconds() - begin;
          });
    }
    // Whatever ran on other threads meanwhile (a rasteriser's) is the present's.
    const double presentCpu = platform::ProcessCpuSeconds() - cpuBefore - peerCpu;
    ScaleFrame(kernel, frames[(shown - 1) % frames.size()].data(), scale, &scaled);
    // SDL's renderer widens 5 and 6 bits by its own rounding, a step off ours at most.
    const std::string mismatch = CompareShown(sdlWindow, scaled, pixelsWide, pixelsHigh, software ? 0 : 1);
    if (!mismatch.empty()) state.SkipWithError(mismatch.c_str());
    const double cpuUs = 1e6 * presentCpu / static_cast<double>(presents);
    state.counters["cpu_us"] = cpuUs;
    state.counters["wall_us"] = timing.oursNs / 1000;
    state.counters["kernel_us"] = timing.peerNs / 1000;
    state.counters["x_kernel"] = cpuUs * 1000 / timing.peerNs;
    state.counters["x_kernel_wall"] = timing.ratio;
    state.counters["changed_rows"] = bench::ChangedRowsPerFrame(frames);
    state.SetLabel(path + " " + bench::FrameKindName(kind));
  }
  lib.KQFini();
  platform::Shutdown();
}
BENCHMARK(BM_PresentDesktop)
    ->ArgNames({"scale", "own", "frames"})
    ->ArgsProduct({{1, 3, 4}, {0, 1}, {0, 1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
