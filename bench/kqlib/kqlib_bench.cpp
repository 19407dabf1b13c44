// KQLib's speed goals: each operation against the peer a user would compare
// it with, on the same work, interleaved in one process (interleaved_timing.h),
// each result checked once against a reference before it is timed. Runs on
// the vector unit that KQLIB_SIMD chooses and prints one line per row:
//   row <TAB> goal <TAB> ours ns <TAB> peer ns <TAB> ratio <TAB> verdict
// `--units` lists the units this processor has; `--pack DIR` says where the
// asset pack is (default: the program's own directory); `--only TEXT` runs
// the rows whose name contains TEXT.
#include <SDL.h>
#include <turbojpeg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "interleaved_timing.h"
#include "kqlib.h"
#include "pixel_rows.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "present_internal.h"
#include "frame_scale.h"
#include "simd_level.h"
#include "sprites.h"

namespace {

using bench::kHeight;
using bench::kKey;
using bench::kWidth;

constexpr size_t kFrameBytes = kWidth * kHeight * 2;

struct Goal {
  const char* text;  // as the table shows it; empty: reported only
  double limit;
  // True for a "<" goal, which a ratio equal to the limit misses; false for "<=", which it meets.
  bool strict;
  bool Met(double ratio) const { return strict ? ratio < limit : ratio <= limit; }
};

// The goal on the unit being measured: `general`, unless the unit has its own.
Goal UnitGoal(const Goal& general, std::initializer_list<std::pair<kqlib::SimdLevel, Goal>> own) {
  for (const auto& [level, goal] : own)
    if (level == kqlib::ActiveSimdLevel()) return goal;
  return general;
}

// Set by a wrong result or an absent pack and turned into exit code 1 by main; a MISSED goal is
// only printed.
bool failed = false;
std::string only;  // --only: rows whose name contains it

// Runs `ours` and `peer` once each before `check`, so a check may compare two destinations that
// started out equal. That untimed first run also takes the one-time costs, such as buffers growing
// to their size. The callbacks are then run many more times on the same state, so they must stand
// repetition.
void Report(const std::string& row, const Goal& goal, const std::function<void()>& ours,
            const std::function<void()>& peer, const std::function<bool()>& check) {
  if (row.find(only) == std::string::npos) return;
  ours();
  peer();
  if (!check()) {
    std::printf("%s\t%s\t-\t-\t-\tWRONG RESULT\n", row.c_str(), goal.text);
    failed = true;
    return;
  }
  const bench::Timing t = bench::Interleave(ours, peer);
  const char* verdict = goal.text[0] == '\0' ? "-" : goal.Met(t.ratio) ? "met" : "MISSED";
  std::printf("%s\t%s\t%.0f\t%.0f\t%.2f\t%s\n", row.c_str(), goal.text, t.oursNs, t.peerNs, t.ratio, verdict);
  // Shows a row as soon as it is measured, even into a pipe, and keeps it if a later row crashes.
  std::fflush(stdout);
}

// Copies all rows as one block, which relies on the bitmap having no padding between them;
// `pixels` must hold exactly width * height entries.
void Make16(_KQBMP* bmp, int width, int height, const std::vector<uint16_t>& pixels) {
  CKQBitmapProc::CreateBlankBitmap(bmp, width, height, 16, 6);
  std::memcpy(bmp->pBits, pixels.data(), pixels.size() * 2);
}

// The bytes are palette indices, not colours; the block copy needs unpadded rows here too.
void Make8(_KQBMP* bmp, int width, int height, const std::vector<uint8_t>& pixels) {
  CKQBitmapProc::CreateBlankBitmap(bmp, width, height, 8, 6);
  std::memcpy(bmp->pBits, pixels.data(), pixels.size());
}

bool Same(const void* a, const void* b, size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

// ---- SDL peers ------------------------------------------------------------

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A surface over pixels the caller keeps (rows back to back).
SurfacePtr Wrap565(uint16_t* pixels, int width, int height) {
  // SDL_FreeSurface leaves such pixels alone, so their owner must keep the buffer in place,
  // without resizing it, for as long as the surface is used.
  return SurfacePtr(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 16, width * 2, SDL_PIXELFORMAT_RGB565));
}

// A keyed 16-bit source; with `rle`, SDL's fastest: colour key with run-length encoding.
SurfacePtr Keyed565(const bench::Sprite& s, bool rle) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 16, SDL_PIXELFORMAT_RGB565));
  for (int y = 0; y < s.height; ++y)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, s.pixels16.data() + y * s.width,
                s.width * 2);
  SDL_SetColorKey(surface.get(), SDL_TRUE, kKey);
  SDL_SetSurfaceRLE(surface.get(), rle ? 1 : 0);
  return surface;
}

SurfacePtr KeyedIndex8(const bench::Sprite& s, const std::vector<uint16_t>& palette) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 8, SDL_PIXELFORMAT_INDEX8));
  std::vector<SDL_Color> colours(256);
  for (int i = 0; i < 256; ++i) {
    const uint16_t p = palette[i];
    // Widens RGB565 to 8 bits a channel with the low bits zero, so SDL's way back to 565 restores
    // the exact value: 0x1001 becomes red 0x10, green 0, blue 0x08, and then 0x1001 again. The
    // byte comparison with the library's result depends on this.
    colours[i] = SDL_Color{static_cast<Uint8>((p >> 8) & 0xF8), static_cast<Uint8>((p >> 3) & 0xFC),
                           static_cast<Uint8>((p << 3) & 0xF8), 255};
  }
  SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, 256);
  for (int y = 0; y < s.height; ++y)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, s.pixels8.data() + y * s.width,
                s.width);
  // On an 8-bit surface the key is a palette index, not a colour.
  SDL_SetColorKey(surface.get(), SDL_TRUE, bench::kKeyIndex);
  return surface;
}

// ---- rows -----------------------------------------------------------------

const std::vector<uint16_t>& Frame() {
  // Built at the first call and shared from then on, so sources, destinations and checks all refer
  // to the same pixels.
  static const std::vector<uint16_t> frame = bench::Background(42);
  return frame;
}

// The baseline for the full-frame rows. The buffer sits behind a shared_ptr so that copies of the
// returned function use one destination and keep it alive.
std::function<void()> Memcpy() {
  auto dst = std::make_shared<std::vector<uint16_t>>(kWidth * kHeight);
  return [dst] {
    std::memcpy(dst->data(), Frame().data(), kFrameBytes);
    // Tells the compiler that the copied bytes may be read; otherwise it could drop a memcpy whose
    // destination nothing uses.
    asm volatile("" : : "r"(dst->data()) : "memory");
  };
}

// The library's present on display memory laid out as the platform's: rows
// of 240 pixels, or 320-pixel rows, one per display column, read from the far end.
void PresentRows() {
  struct Display {
    std::vector<uint16_t> memory = std::vector<uint16_t>(kWidth * kHeight);
    _KQBMP frame;
    Display() { Make16(&frame, kWidth, kHeight, Frame()); }
  };
  // The three cases share this memory. Each present covers the whole display, so nothing an
  // earlier case drew is left for a later check.
  auto d = std::make_shared<Display>();
  auto* base = reinterpret_cast<uint8_t*>(d->memory.data());
  const kqlib::Surface upright{base, 2, kWidth * 2, kWidth, kHeight};
  // Pixel (0, 0) is the last in memory, at byte 153,598. One step right goes back a 320-pixel row,
  // 640 bytes, and one step down goes back one pixel, so (239, 319) lands exactly on `base`.
  const kqlib::Surface rotated{base + ((kWidth - 1) * kHeight + (kHeight - 1)) * 2, -kHeight * 2, -2, kWidth, kHeight};
  struct Case {
    const char* row;
    kqlib::Surface surface;
    bool bright;
  };
  for (const Case& c : {Case{"present, upright, brightness on", upright, true},
                        Case{"present, rotated layout (negative pitches)", rotated, false},
                        Case{"present, rotated layout, brightness on", rotated, true}}) {
    const kqlib::Look look{false, 0, c.bright, 20};
    const kqlib::Surface surface = c.surface;
    Report(
        std::string(c.row) + " vs memcpy", {"<= 6", 6, false},
        [d, surface, look] { kqlib::Present(surface, &d->frame, 0, 0, look, nullptr); }, Memcpy(),
        [d, surface, look] {
          // Reading through At lets one loop check both layouts. With brightness on, the expected
          // value is SetPixelValue of the source pixel; with it off, the delta of 20 must have no
          // effect.
          for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
              const uint16_t p = Frame()[y * kWidth + x];
              if (*surface.At(x, y) != (look.bright ? CKQBitmapProc::SetPixelValue(p, look.delta) : p)) return false;
            }
          return true;
        });
  }
}

// The whole public call, the platform's end of draw included (whose frame
// checksum and copy belong to the platform).
void PlatformPresentRows() {
  for (bool rotated : {false, true}) {
    platform::RuntimeOptions options;
    options.programDir = platform::FromUtf8(std::filesystem::temp_directory_path().string() + "/");
    options.rotatedDisplay = rotated;
    platform::Start(options);
    auto window = std::make_shared<platform::FrameWindow>();
    window->CreateFrame(L"Tidewick");
    auto lib = std::make_shared<CKQLib>();
    lib->KQInit(window.get(), nullptr);
    lib->SetBrightness(20);
    auto frame = std::make_shared<_KQBMP>();
    Make16(frame.get(), kWidth, kHeight, Frame());
    auto presents = std::make_shared<int>(0);
    Report(
        rotated ? "KQBlit + end of draw through the platform, rotated vs memcpy"
                : "KQBlit + end of draw through the platform, upright vs memcpy",
        {"", 0, false},
        [lib, frame, presents] {
          lib->KQBlit(frame.get(), 0, 0, 0, 0, kNoColourKey);
          if (++*presents % 1024 == 0) platform::headless::ClearTrace();
        },
        Memcpy(),
        [] {
          for (int i = 0; i < kWidth * kHeight; ++i)
            if (platform::headless::DisplayPixels()[i] != CKQBitmapProc::SetPixelValue(Frame()[i], 20)) return false;
          return true;
        });
    lib->KQFini();
  }
}

// The desktop's own scaling of a frame into a window's 32-bit pixels, on the
// kernel of the unit forced (the widest the platform has at or below it),
// against SDL converting as many 16-bit pixels as the window shows. SDL
// widens a channel by a rounded product, off by one now and then; the check
// holds ours to the exact widening and SDL's to within one step of it.
void FrameScaleRows() {
  const char* asked = kqlib::SimdLevelName(kqlib::ActiveSimdLevel());
  platform::detail::FrameScaleKernel kernel = platform::detail::UsableFrameScaleKernels().front();
  for (const auto& usable : platform::detail::UsableFrameScaleKernels()) {
    if (kqlib::ActiveSimdLevel() >= kqlib::SimdLevel::kAvx2 || std::strcmp(usable.unit, asked) == 0) kernel = usable;
  }
  for (int scale : {1, 3, 4}) {
    struct Work {
      std::vector<uint16_t> frame = Frame();
      std::vector<uint16_t> wide;
      std::vector<uint32_t> ours, peer;
    };
    auto w = std::make_shared<Work>();
    const size_t outPixels = static_cast<size_t>(kWidth) * kHeight * scale * scale;
    w->ours.resize(outPixels);
    w->peer.resize(outPixels);
    w->wide.resize(outPixels);
    const ptrdiff_t pitch = static_cast<ptrdiff_t>(kWidth) * scale;
    for (size_t i = 0; i < outPixels; ++i) {
      const size_t x = i % pitch / scale, y = i / pitch / scale;
      w->wide[i] = w->frame[y * kWidth + x];
    }
    // Without the kernel's unit in its name, the row stays one row of the table across the units' columns.
    const std::string row = "frame scale x" + std::to_string(scale) + " vs a 16->32-bit copy of the window's size";
    Report(
        row, {"<= 1.3", 1.3, false},
        [w, kernel, scale, pitch] {
          for (int y = 0; y < kHeight; ++y)
            kernel.scaleRow(w->frame.data() + y * kWidth, kWidth, scale, w->ours.data() + y * scale * pitch, pitch);
        },
        [w, pitch, scale] {
          SDL_ConvertPixels(static_cast<int>(pitch), kHeight * scale, SDL_PIXELFORMAT_RGB565, w->wide.data(),
                            static_cast<int>(pitch) * 2, SDL_PIXELFORMAT_ARGB8888, w->peer.data(),
                            static_cast<int>(pitch) * 4);
        },
        [w] {
          for (size_t i = 0; i < w->ours.size(); ++i) {
            const uint32_t exact = platform::detail::Rgb565ToXrgb(w->wide[i]);
            if (w->ours[i] != exact) return false;
            for (int shift = 0; shift < 32; shift += 8) {
              if (std::abs(int((exact >> shift) & 0xFF) - int((w->peer[i] >> shift) & 0xFF)) > 1) return false;
            }
          }
          return true;
        });
  }
}

// The palette the 8-bit rows draw through, current for the whole run.
_KQPALETTE* BenchPalette() {
  // The palette struct points into `entries`, so both are static, `entries` comes first, and it
  // must not be resized.
  static std::vector<uint16_t> entries = bench::Palette();
  static _KQPALETTE palette{0x5754, 256, entries.data()};
  return &palette;
}

void LargeBlitRows() {
  using kqlib::SimdLevel;
  struct Case {
    const char* row;
    bench::Shape shape;
    bool eight;
    bool rle;
    Goal goal;
  };
  // Against run-length encoding, which skips key runs without reading them,
  // SSE2 reads every pixel at half AVX2's width and has its own goal; AVX2's
  // leaves a margin for the processors where it is slowest.
  const Goal belowOne{"< 1", 1, true};
  const Goal sse2AgainstRuns{"<= 1.6", 1.6, false};
  const Goal ellipseAgainstRuns =
      UnitGoal(belowOne, {{SimdLevel::kSse2, sse2AgainstRuns}, {SimdLevel::kAvx2, {"<= 0.9", 0.9, false}}});
  const Goal blobsAgainstRuns = UnitGoal(belowOne, {{SimdLevel::kSse2, sse2AgainstRuns}});
  for (const Case& c : {Case{"Blit 16<-16 keyed, large ellipse vs SDL colour key + RLE", bench::Shape::kEllipse, false,
                             true, ellipseAgainstRuns},
                        Case{"Blit 16<-16 keyed, large ellipse vs SDL colour key without RLE", bench::Shape::kEllipse,
                             false, false, belowOne},
                        Case{"Blit 16<-16 keyed, scatter of blobs vs SDL colour key + RLE", bench::Shape::kBlobs,
                             false, true, blobsAgainstRuns},
                        Case{"Blit 16<-16 keyed, scatter of blobs vs SDL colour key without RLE", bench::Shape::kBlobs,
                             false, false, belowOne},
                        Case{"Blit 16<-8 keyed, large ellipse vs SDL INDEX8 colour key", bench::Shape::kEllipse, true,
                             false, {"<= 0.6", 0.6, false}},
                        Case{"Blit 16<-8 keyed, scatter of blobs vs SDL INDEX8 colour key", bench::Shape::kBlobs,
                             true, false, {"<= 0.6", 0.6, false}}}) {
    struct Work {
      bench::Sprite sprite;
      _KQBMP src, dst;
      std::vector<uint16_t> peerDst = Frame();
      SurfacePtr peerSrc, peerTarget;
    };
    auto w = std::make_shared<Work>();
    w->sprite = bench::MakeSprite(c.shape, kWidth, kHeight, 7);
    if (c.eight) {
      Make8(&w->src, kWidth, kHeight, w->sprite.pixels8);
      w->peerSrc = KeyedIndex8(w->sprite, bench::Palette());
    } else {
      Make16(&w->src, kWidth, kHeight, w->sprite.pixels16);
      w->peerSrc = Keyed565(w->sprite, c.rle);
    }
    Make16(&w->dst, kWidth, kHeight, Frame());
    w->peerTarget = Wrap565(w->peerDst.data(), kWidth, kHeight);
    Report(
        c.row, c.goal, [w] { CKQBitmapProc::Blit(&w->dst, 0, 0, &w->src, 0, 0, 0, 0, 1, kKey); },
        [w] { SDL_BlitSurface(w->peerSrc.get(), nullptr, w->peerTarget.get(), nullptr); },
        [w] { return Same(w->dst.pBits, w->peerDst.data(), kFrameBytes); });
  }
}

// Small keyed sprites, 100 a frame at random positions (some cut by the
// frame's edges), where the cost of each call shows.
void SmallSpriteRows() {
  for (int size : {16, 32, 64}) {
    for (bool eight : {false, true}) {
      struct Work {
        bench::Sprite sprite;
        _KQBMP src, dst;
        std::vector<uint16_t> peerDst = Frame();
        SurfacePtr peerSrc, peerTarget;
        std::vector<SDL_Rect> at;
      };
      auto w = std::make_shared<Work>();
      w->sprite = bench::MakeSprite(bench::Shape::kEllipse, size, size, static_cast<uint32_t>(size));
      if (eight) {
        Make8(&w->src, size, size, w->sprite.pixels8);
        w->peerSrc = KeyedIndex8(w->sprite, bench::Palette());
      } else {
        Make16(&w->src, size, size, w->sprite.pixels16);
        w->peerSrc = Keyed565(w->sprite, true);
      }
      Make16(&w->dst, kWidth, kHeight, Frame());
      w->peerTarget = Wrap565(w->peerDst.data(), kWidth, kHeight);
      std::mt19937 rng(static_cast<uint32_t>(size * 2 + eight));
      for (int i = 0; i < 100; ++i)
        w->at.push_back({static_cast<int>(rng() % kWidth) - size / 2, static_cast<int>(rng() % kHeight) - size / 2,
                         size, size});
      char row[96];
      std::snprintf(row, sizeof row, "%d x %d keyed sprites %s, 100 a frame vs SDL %s", size, size,
                    eight ? "16<-8" : "16<-16", eight ? "INDEX8 colour key" : "colour key + RLE");
      Report(
          row, {"< 1", 1, true},
          [w] {
            for (const SDL_Rect& r : w->at) CKQBitmapProc::Blit(&w->dst, r.x, r.y, &w->src, 0, 0, 0, 0, 1, kKey);
          },
          [w] {
            for (SDL_Rect r : w->at) SDL_BlitSurface(w->peerSrc.get(), nullptr, w->peerTarget.get(), &r);
          },
          [w] { return Same(w->dst.pBits, w->peerDst.data(), kFrameBytes); });
    }
  }
}

void EffectRows() {
  auto fade = std::make_shared<_KQBMP>();
  Make16(fade.get(), kWidth, kHeight, Frame());
  auto up = std::make_shared<bool>(true);
  Report(
      "FadeImage, one pass vs memcpy", {"<= 5", 5, false},
      [fade, up] {
        // Alternating directions keep the picture from running to white; both cost the same.
        CKQBitmapProc().FadeImage(fade.get(), *up ? 20 : -20, 0, 0);
        *up = !*up;
      },
      Memcpy(),
      [] {
        _KQBMP once;
        Make16(&once, kWidth, kHeight, Frame());
        CKQBitmapProc().FadeImage(&once, 20, 0, 0);
        for (int i = 0; i < kWidth * kHeight; ++i)
          if (reinterpret_cast<uint16_t*>(once.pBits)[i] != CKQBitmapProc::SetPixelValue(Frame()[i], 20)) return false;
        return true;
      });

  // Cells of 2 x 2 (level 0) and 8 x 8 (level 2), which take different paths.
  for (uint8_t level : {0, 2}) {
    auto mosaic = std::make_shared<_KQBMP>();
    Make16(mosaic.get(), kWidth, kHeight, Frame());
    Report(
        "MakeMosaic level " + std::to_string(level) + ", in place vs memcpy", {"<= 6", 6, false},
        [mosaic, level] { CKQBitmapProc::MakeMosaic(mosaic.get(), level); }, Memcpy(), [level] {
          const int cell = 2 << level;
          _KQBMP once, original;
          Make16(&once, kWidth, kHeight, Frame());
          Make16(&original, kWidth, kHeight, Frame());
          CKQBitmapProc::MakeMosaic(&once, level);
          for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
              if (reinterpret_cast<uint16_t*>(once.pBits)[y * kWidth + x] !=
                  CKQBitmapProc::GetPixAvg(&original, x / cell * cell, y / cell * cell, cell, cell))
                return false;
          return true;
        });
  }
}

// The pack's picture: LoadJPEG from its file against reading the same file,
// tjDecompress2 and the conversion to RGB565.
void JpegRow(const std::string& packDir) {
  const std::string path = packDir + "/bg07.shj";
  std::ifstream probe(path, std::ios::binary);
  // An absent picture fails the run, so that a goal nobody measured cannot pass unnoticed.
  if (!probe) {
    std::printf("LoadJPEG of the pack's bg07.shj\t<= 1.1\t-\t-\t-\tNO PACK at %s\n", path.c_str());
    failed = true;
    return;
  }
  struct Work {
    std::wstring widePath;
    std::string path;
    _KQBMP loaded;
    // Created once for the row, so the peer's time holds no decoder setup; the destructor releases
    // it when the last lambda is gone.
    tjhandle tj = tjInitDecompress();
    std::vector<uint8_t> bgr;
    std::vector<uint16_t> peer;
    int width = 0, height = 0;
    ~Work() { tjDestroy(tj); }
  };
  auto w = std::make_shared<Work>();
  w->path = path;
  // Converted ahead of time to keep the path conversion out of LoadJPEG's measured time.
  w->widePath = platform::FromUtf8(path);
  Report(
      "LoadJPEG of the pack's bg07.shj vs tjDecompress2 + conversion", {"<= 1.1", 1.1, false},
      [w] { CKQBitmapProc::LoadJPEG(w->widePath.c_str(), &w->loaded); },
      [w] {
        std::ifstream in(w->path, std::ios::binary);
        const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int subsampling = 0, colourspace = 0;
        tjDecompressHeader3(w->tj, file.data(), file.size(), &w->width, &w->height, &subsampling, &colourspace);
        // Allocates only in the first, untimed run, as the size stays the same afterwards. The
        // cast makes the product a size_t before it can overflow an int.
        w->bgr.resize(static_cast<size_t>(w->width) * w->height * 3);
        w->peer.resize(static_cast<size_t>(w->width) * w->height);
        // Pitch 0 means rows of width * 3 bytes without padding, which lets the next step convert
        // the picture as one run of pixels.
        tjDecompress2(w->tj, file.data(), file.size(), w->bgr.data(), w->width, 0, w->height, TJPF_BGR, 0);
        kqlib::rows::Bgr24To565(w->peer.data(), w->bgr.data(), w->peer.size());
      },
      [w] {
        // The sizes are compared first, so the byte comparison is reached only when both pictures
        // have the same number of pixels.
        return w->loaded.dwWidth == static_cast<uint32_t>(w->width) &&
               w->loaded.dwHeight == static_cast<uint32_t>(w->height) &&
               Same(w->loaded.pBits, w->peer.data(), w->peer.size() * 2);
      });
}

std::string ProgramDir() {
  // Linux links this path to the running executable, so the result does not depend on the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::string packDir = ProgramDir();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--units") {
      for (int l = 0; l <= static_cast<int>(kqlib::DetectedSimdLevel()); ++l)
        std::printf("%s\n", kqlib::SimdLevelName(static_cast<kqlib::SimdLevel>(l)));
      return 0;
    }
    if (arg == "--pack" && i + 1 < argc) {
      packDir = argv[++i];
      continue;
    }
    if (arg == "--only" && i + 1 < argc) {
      only = argv[++i];
      continue;
    }
    std::fprintf(stderr, "usage: kqlib_bench [--units] [--pack DIR] [--only TEXT]\n");
    return 2;
  }
  std::printf("unit\t%s\n", kqlib::SimdLevelName(kqlib::ActiveSimdLevel()));
  CKQLib().SetPalette(BenchPalette());
  PresentRows();
  LargeBlitRows();
  SmallSpriteRows();
  EffectRows();
  JpegRow(packDir);
  PlatformPresentRows();
  FrameScaleRows();
  return failed ? 1 : 0;
}
