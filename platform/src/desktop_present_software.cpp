// The frame scaled by the program straight into the window's own pixels: no
// graphics context at all, and only the rows that changed since the last
// frame are scaled and handed to the window system.
#include <algorithm>
#include <cstring>
#include <vector>

#include "desktop_presenter.h"
#include "frame_scale.h"
#include "platform/display_size.h"
#include "sharp_fill.h"

namespace platform::detail {
namespace {

constexpr int kFramePixels = display::kWidth * display::kHeight;

class SoftwarePresenter final : public DesktopPresenter {
 public:
  explicit SoftwarePresenter(SDL_Window* window) : window_(window), last_(kFramePixels) {}
  ~SoftwarePresenter() override {
    if (staging_) SDL_FreeSurface(staging_);
  }

  std::string Name() const override { return std::string("software ") + BestFrameScaleKernel().unit; }

  void PixelSize(int* width, int* height) const override { SDL_GetWindowSizeInPixels(window_, width, height); }

  void Show(const uint16_t* frame) override {
    int first = display::kHeight, end = 0;
    for (int y = 0; y < display::kHeight; ++y) {
      const size_t at = static_cast<size_t>(y) * display::kWidth;
      if (shown_ && std::memcmp(&last_[at], frame + at, display::kWidth * 2) == 0) continue;
      first = std::min(first, y);
      end = y + 1;
    }
    std::memcpy(last_.data(), frame, kFramePixels * 2);
    if (!shown_) {
      shown_ = true;
      Redraw();
    } else if (first < end) {
      Draw(first, end, false);
    }
  }

  void Redraw() override {
    if (shown_) Draw(0, display::kHeight, true);
  }

 private:
  // Display rows [first, end) into the window; `whole` clears the bars too
  // and hands the whole window over.
  void Draw(int first, int end, bool whole) {
    SDL_Surface* window = SDL_GetWindowSurface(window_);
    if (!window) return;
    const PictureBox box = Box();
    // A surface of another layout than 32-bit XRGB is drawn on one that has it,
    // then converted by SDL.
    const bool direct = window->format->format == SDL_PIXELFORMAT_RGB888 ||
                        window->format->format == SDL_PIXELFORMAT_ARGB8888;
    SDL_Surface* target = direct ? window : Staging(window->w, window->h);
    if (!target) return;
    if (whole) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_Rect changed{box.x, 0, box.width, 0};
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    if (box.wholeScale > 0) {
      changed.y = box.y + first * box.wholeScale;
      changed.h = (end - first) * box.wholeScale;
      DrawWhole(target, box, first, end);
    } else {
      DrawSharp(target, box, first, end, &changed);
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    const SDL_Rect all{0, 0, window->w, window->h};
    SDL_Rect update = whole ? all : changed;
    if (!SDL_IntersectRect(&update, &all, &update)) return;
    if (!direct) SDL_BlitSurface(target, &update, window, &update);
    SDL_UpdateWindowSurfaceRects(window_, &update, 1);
  }

  // Rows of the window's pixels that the picture covers, clipped to it.
  void DrawWhole(SDL_Surface* target, const PictureBox& box, int first, int end) {
    const int scale = box.wholeScale;
    const ptrdiff_t pitch = target->pitch / 4;
    auto* pixels = static_cast<uint32_t*>(target->pixels);
    const bool fits = box.x >= 0 && box.y >= 0 && box.x + box.width <= target->w && box.y + box.height <= target->h;
    if (!fits) return DrawClipped(target, box, first, end);
    const ScaleRowFn scaleRow = BestFrameScaleKernel().scaleRow;
    for (int y = first; y < end; ++y) {
      scaleRow(&last_[static_cast<size_t>(y) * display::kWidth], display::kWidth, scale,
               pixels + (box.y + y * scale) * pitch + box.x, pitch);
    }
  }

  // A window smaller than the picture at 1 x: what of it fits, pixel by pixel.
  void DrawClipped(SDL_Surface* target, const PictureBox& box, int first, int end) {
    auto* pixels = static_cast<uint32_t*>(target->pixels);
    const ptrdiff_t pitch = target->pitch / 4;
    for (int wy = std::max(0, box.y + first * box.wholeScale); wy < std::min(target->h, box.y + end * box.wholeScale);
         ++wy) {
      const int y = (wy - box.y) / box.wholeScale;
      for (int wx = std::max(0, box.x); wx < std::min(target->w, box.x + box.width); ++wx) {
        pixels[wy * pitch + wx] = Rgb565ToXrgb(last_[y * display::kWidth + (wx - box.x) / box.wholeScale]);
      }
    }
  }

  void DrawSharp(SDL_Surface* target, const PictureBox& box, int first, int end, SDL_Rect* changed) {
    if (static_cast<size_t>(box.width) != across_.size() || static_cast<size_t>(box.height) != down_.size()) {
      across_ = SharpFillTaps(display::kWidth, box.width);
      down_ = SharpFillTaps(display::kHeight, box.height);
    }
    // The box's rows that show any of the display rows drawn.
    int top = 0;
    while (top < box.height && down_[top].second < first) ++top;
    int bottom = top;
    while (bottom < box.height && down_[bottom].first < end) ++bottom;
    const ptrdiff_t pitch = target->pitch / 4;
    auto* origin = static_cast<uint32_t*>(target->pixels) + box.y * pitch + box.x;
    SharpFillRows(last_.data(), display::kWidth, across_, down_, top, bottom, origin, pitch);
    changed->y = box.y + top;
    changed->h = bottom - top;
  }

  SDL_Surface* Staging(int width, int height) {
    if (staging_ && (staging_->w != width || staging_->h != height)) {
      SDL_FreeSurface(staging_);
      staging_ = nullptr;
    }
    if (!staging_) staging_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    return staging_;
  }

  SDL_Window* window_;
  std::vector<uint16_t> last_;
  bool shown_ = false;
  SDL_Surface* staging_ = nullptr;
  std::vector<FillTap> across_, down_;
};

}  // namespace

std::unique_ptr<DesktopPresenter> MakeSoftwarePresenter(SDL_Window* window) {
  // Else SDL would back the window's pixels with a renderer of its own, on
  // OpenGL where it can: the very cost this path is for avoiding.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) return nullptr;
  return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace platform::detail
