// The frame through SDL's renderer: a 240 x 320 texture drawn nearest to the
// picture's box, or for a sharp fill enlarged by whole pixels on the graphics
// processor and drawn smoothly down to the box.
#include <algorithm>

#include "desktop_presenter.h"
#include "platform/display_size.h"

namespace platform::detail {
namespace {

class GpuPresenter final : public DesktopPresenter {
 public:
  GpuPresenter(SDL_Renderer* renderer, SDL_Texture* frame) : renderer_(renderer), frame_(frame) {}
  ~GpuPresenter() override {
    if (enlarged_) SDL_DestroyTexture(enlarged_);
    SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
  }

  std::string Name() const override {
    SDL_RendererInfo info;
    return std::string("gpu ") + (SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?");
  }

  void PixelSize(int* width, int* height) const override { SDL_GetRendererOutputSize(renderer_, width, height); }

  void Show(const uint16_t* frame) override {
    SDL_UpdateTexture(frame_, nullptr, frame, display::kWidth * 2);
    Redraw();
  }

  void Redraw() override {
    const PictureBox box = Box();
    const SDL_Rect to{box.x, box.y, box.width, box.height};
    // Enlarged before the window is cleared: drawing it switches the target.
    SDL_Texture* shown = Sharp() ? Enlarged(box) : nullptr;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, shown ? shown : frame_, nullptr, &to);
    SDL_RenderPresent(renderer_);
  }

 private:
  // The frame at the smallest whole scale that reaches the box, made anew
  // when that scale changes; null where the renderer cannot draw to a texture.
  SDL_Texture* Enlarged(const PictureBox& box) {
    const int whole = std::max(1, (box.width + display::kWidth - 1) / display::kWidth);
    if (whole != enlargedScale_) {
      if (enlarged_) SDL_DestroyTexture(enlarged_);
      enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    display::kWidth * whole, display::kHeight * whole);
      if (enlarged_) SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
      enlargedScale_ = whole;
    }
    if (!enlarged_ || SDL_SetRenderTarget(renderer_, enlarged_) != 0) return nullptr;
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    return enlarged_;
  }

  SDL_Renderer* renderer_;
  SDL_Texture* frame_;
  SDL_Texture* enlarged_ = nullptr;
  int enlargedScale_ = 0;
};

}  // namespace

std::unique_ptr<DesktopPresenter> MakeGpuPresenter(SDL_Window*, SDL_Renderer* renderer) {
  SDL_Texture* frame = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                         display::kWidth, display::kHeight);
  if (!frame) return nullptr;
  SDL_SetTextureScaleMode(frame, SDL_ScaleModeNearest);
  return std::make_unique<GpuPresenter>(renderer, frame);
}

}  // namespace platform::detail
