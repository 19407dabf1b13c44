// A window's device context: a 24-bit drawing surface the size of the display,
// through which pictures can be copied and read back pixel by pixel.
#pragma once

#include <cstdint>

namespace platform {
class Window;

class DeviceContext {
 public:
  explicit DeviceContext(Window* window);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  bool IsValid() const { return window_ != nullptr; }
  // Copies a bottom-up 16-bit RGB565 picture to (0, 0); parts beyond the surface are cut off.
  void CopyRgb565BottomUp(const uint8_t* pixels, int width, int height, int rowBytes);
  // 0x00BBGGRR; 0 outside the surface.
  uint32_t GetPixel(int x, int y) const;

 private:
  Window* window_;
};

}  // namespace platform
