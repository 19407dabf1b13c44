// A tiny X client for the desktop tests: finds the game's window, photographs
// it, holds it against a headless screenshot, reads the smallest size it
// allows, asks it to close the way a window manager does (WM_DELETE_WINDOW),
// and opens a window of its own for the focus to go to.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// A window of that name that is on the screen: one just made may not be yet.
Window FindByName(Display* display, Window root, const char* name) {
  // Searches depth first, the window itself before its children. A window with the right name that
  // is not viewable does not end the search; its children and siblings are still tried.
  char* title = nullptr;
  if (XFetchName(display, root, &title) && title) {
    const bool match = std::strcmp(title, name) == 0;
    XFree(title);
    XWindowAttributes attributes;
    if (match && XGetWindowAttributes(display, root, &attributes) && attributes.map_state == IsViewable) return root;
  }
  Window parent, unusedRoot, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (XQueryTree(display, root, &unusedRoot, &parent, &children, &count)) {
    // The loop stops at the first hit but does not return from inside, so the child list Xlib
    // allocated is freed on that path too.
    for (unsigned i = 0; i < count && !found; ++i) found = FindByName(display, children[i], name);
    if (children) XFree(children);
  }
  return found;
}

// Writes the image row by row and counts its distinct pixel values on the way. The count reaches
// *colours only on success; on failure the caller's value stays.
bool WritePng(const char* path, XImage* image, int width, int height, size_t* colours) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error in the calls below by jumping back to this point, where setjmp then
  // returns non-zero.
  if (setjmp(png_jmpbuf(png))) {
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::set<unsigned long> seen;
  std::vector<png_byte> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      seen.insert(p);
      // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000
      // gives 255, 128, 0.
      row[x * 3] = static_cast<png_byte>((p & image->red_mask) >> 16);
      row[x * 3 + 1] = static_cast<png_byte>((p & image->green_mask) >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(p & image->blue_mask);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(file);
  *colours = seen.size();
  return true;
}

// A PNG as 8-bit RGB rows; false when it cannot be read.
bool ReadPng(const char* path, int* width, int* height, std::vector<png_byte>* rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  // The format must be set between the two read calls: the first fills in width and height, and
  // the buffer size below follows from them and the format, three bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  rgb->resize(PNG_IMAGE_SIZE(image));
  const bool ok = png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr) != 0;
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return ok;
}

// How many pixels of the window differ by more than `tolerance` in a channel
// from the screenshot enlarged by the window's largest whole scale, centred,
// with black bars around it; -1 when the screenshot cannot be read.
long DifferingPixels(XImage* window, int width, int height, const char* path, int tolerance) {
  int shotWidth = 0, shotHeight = 0;
  std::vector<png_byte> shot;
  if (!ReadPng(path, &shotWidth, &shotHeight, &shot) || shotWidth == 0 || shotHeight == 0) return -1;
  // An 800 x 700 window and a 240 x 320 screenshot give min(3, 2) = 2, so left is 160 and top is
  // 30. In a window smaller than the screenshot the scale stays 1 and the offsets turn negative,
  // which compares the screenshot's middle.
  const int scale = std::max(1, std::min(width / shotWidth, height / shotHeight));
  const int left = (width - shotWidth * scale) / 2, top = (height - shotHeight * scale) / 2;
  long differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned long p = XGetPixel(window, x, y);
      const int got[3] = {static_cast<int>((p & window->red_mask) >> 16), static_cast<int>((p & window->green_mask) >> 8),
                          static_cast<int>(p & window->blue_mask)};
      const int sx = (x - left) / scale, sy = (y - top) / scale;
      // Testing x and y against the offsets is necessary because integer division rounds towards
      // zero: with left 160 and scale 2, x = 159 gives sx = 0 and would pass for the first column.
      const bool inside = x >= left && y >= top && sx < shotWidth && sy < shotHeight;
      for (int c = 0; c < 3; ++c) {
        const int want = inside ? shot[(static_cast<size_t>(sy) * shotWidth + sx) * 3 + c] : 0;
        if (std::abs(got[c] - want) > tolerance) {
          ++differing;
          // One channel out of tolerance is enough; stopping here counts the pixel once, not once
          // per channel.
          break;
        }
      }
    }
  }
  return differing;
}

}  // namespace

// Exits with 0 on success, 1 when something fails or does not match, and 2 for wrong usage. Apart
// from open, every command first waits for the named window, even one that turns out to be
// unknown.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: xwin NAME wait|id|shot FILE|same FILE TOLERANCE|min-size|close|open\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "xwin: no X display\n");
    return 1;
  }
  const std::string command = argv[2];
  if (command == "open") {
    // Stays until killed.
    const Window own = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    XStoreName(display, own, argv[1]);
    XMapWindow(display, own);
    // Xlib buffers requests, and the endless loop below makes no further call that would send
    // them. The loop also keeps the connection open, since the window goes away with it.
    XFlush(display);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  Window window = 0;
  // A fresh program may take a moment to map its window.
  for (int attempt = 0; attempt < 100 && !window; ++attempt) {
    window = FindByName(display, DefaultRootWindow(display), argv[1]);
    // With 100 attempts 100 ms apart, the search gives up after about ten seconds.
    if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!window) {
    std::fprintf(stderr, "xwin: no window named %s\n", argv[1]);
    return 1;
  }
  if (command == "wait") return 0;
  if (command == "id") {
    std::printf("%lu\n", window);
    return 0;
  }
  if (command == "shot" && argc > 3) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 1;
    // Starts at 0 because the line below is printed even when the PNG could not be written; the
    // exit code tells the two cases apart.
    size_t colours = 0;
    const bool ok = WritePng(argv[3], image, attributes.width, attributes.height, &colours);
    XDestroyImage(image);
    std::printf("%dx%d %zu colours\n", attributes.width, attributes.height, colours);
    return ok ? 0 : 1;
  }
  if (command == "same" && argc > 4) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return 1;
    const long differing = DifferingPixels(image, attributes.width, attributes.height, argv[3], std::atoi(argv[4]));
    XDestroyImage(image);
    std::printf("%ld pixels differ\n", differing);
    // An unreadable screenshot gives -1, which also counts as a mismatch here.
    return differing == 0 ? 0 : 1;
  }
  if (command == "min-size") {
    XSizeHints hints{};
    long supplied = 0;
    // The minimum fields mean something only when PMinSize is set; a window can have other size
    // hints without it.
    if (!XGetWMNormalHints(display, window, &hints, &supplied) || !(hints.flags & PMinSize)) {
      std::printf("none\n");
      return 1;
    }
    std::printf("%dx%d\n", hints.min_width, hints.min_height);
    return 0;
  }
  if (command == "close") {
    // The message asks the program to close its window and does not force it, so the program may
    // still put a question first. Exit code 0 says that the request was sent, not that the window
    // is gone.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
  }
  std::fprintf(stderr, "xwin: unknown command %s\n", command.c_str());
  return 2;
}
