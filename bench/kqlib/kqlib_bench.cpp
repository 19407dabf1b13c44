// KQLib's frame operations against the peers a user would compare them with,
// all on the same 240 x 320 work. Compare the times as ratios within one run.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "kqlib.h"
#include "pixel_rows.h"
#include "platform/file.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "platform/window.h"
#include "present_internal.h"
#include "simd_level.h"

namespace {

constexpr int kW = 240;
constexpr int kH = 320;
constexpr uint16_t kKey = 0x001F;
constexpr uint8_t kKeyIndex = 0;

// A fish-like sprite: an ellipse body with an eye and slits cut out; about
// 40 % of its pixels are the key colour, in runs as real sprites have them.
bool Opaque(int x, int y) {
  const double dx = (x - 120.0) / 106.0, dy = (y - 160.0) / 141.0;
  if (dx * dx + dy * dy > 1.0) return false;
  if ((x - 150) * (x - 150) + (y - 90) * (y - 90) < 144) return false;
  if (y % 40 < 3 && x > 60 && x < 180) return false;
  return true;
}

struct Frames {
  std::vector<uint16_t> frame16, sprite16, palette;
  std::vector<uint8_t> sprite8;
  double keyFraction = 0;
  Frames() : frame16(kW * kH), sprite16(kW * kH), palette(256), sprite8(kW * kH) {
    std::mt19937 rng(42);
    for (uint16_t& p : frame16) p = static_cast<uint16_t>(rng());
    palette[kKeyIndex] = kKey;
    for (int i = 1; i < 256; ++i) palette[i] = static_cast<uint16_t>(0x0800 * (i % 31 + 1) + i);
    int keys = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool opaque = Opaque(x, y);
        uint16_t v = static_cast<uint16_t>(rng());
        if (v == kKey) v = 0;
        sprite16[y * kW + x] = opaque ? v : kKey;
        sprite8[y * kW + x] = opaque ? static_cast<uint8_t>(1 + rng() % 255) : kKeyIndex;
        keys += opaque ? 0 : 1;
      }
    }
    keyFraction = static_cast<double>(keys) / (kW * kH);
  }
};

const Frames& Data() {
  static const Frames frames;
  return frames;
}

void Make16(_KQBMP* bmp, const std::vector<uint16_t>& pixels) {
  CKQBitmapProc::CreateBlankBitmap(bmp, kW, kH, 16, 6);
  std::memcpy(bmp->pBits, pixels.data(), pixels.size() * 2);
}

// The vector unit a benchmark runs on: its last argument (1 SSE2, 2 AVX2, 3 AVX-512).
class Unit {
 public:
  explicit Unit(const benchmark::State& state, int index) {
    kqlib::SetSimdLevel(static_cast<kqlib::SimdLevel>(state.range(index)));
    if (kqlib::ActiveSimdLevel() != static_cast<kqlib::SimdLevel>(state.range(index))) skipped_ = true;
  }
  ~Unit() { kqlib::SetSimdLevel(kqlib::DetectedSimdLevel()); }
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;
  bool Skipped() const { return skipped_; }

 private:
  bool skipped_ = false;
};

void Units(benchmark::internal::Benchmark* b) {
  for (int level = 1; level <= static_cast<int>(kqlib::DetectedSimdLevel()); ++level) b->Arg(level);
}

void SetWork(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kW * kH * 2);
}

// ---- peers -----------------------------------------------------------------

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint16_t> dst(kW * kH);
  for (auto _ : state) {
    std::memcpy(dst.data(), Data().frame16.data(), kW * kH * 2);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  SetWork(state);
}
BENCHMARK(BM_Memcpy);

SDL_Surface* Surface565(const std::vector<uint16_t>& pixels) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 16, SDL_PIXELFORMAT_RGB565);
  for (int y = 0; y < kH; ++y)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, pixels.data() + y * kW, kW * 2);
  return s;
}

void SdlBlit(benchmark::State& state, SDL_Surface* src) {
  SDL_Surface* dst = Surface565(Data().frame16);
  SDL_BlitSurface(src, nullptr, dst, nullptr);  // lets SDL build its blit map (and RLE data)
  for (auto _ : state) {
    SDL_BlitSurface(src, nullptr, dst, nullptr);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(dst);
  SDL_FreeSurface(src);
  SetWork(state);
}

void BM_SdlBlit565(benchmark::State& state) { SdlBlit(state, Surface565(Data().frame16)); }
BENCHMARK(BM_SdlBlit565);

void BM_SdlBlit565ColorKeyRle(benchmark::State& state) {
  SDL_Surface* src = Surface565(Data().sprite16);
  SDL_SetColorKey(src, SDL_TRUE, kKey);
  SDL_SetSurfaceRLE(src, 1);
  SdlBlit(state, src);
  state.counters["key_fraction"] = Data().keyFraction;
}
BENCHMARK(BM_SdlBlit565ColorKeyRle);

void BM_SdlBlit565ColorKey(benchmark::State& state) {
  SDL_Surface* src = Surface565(Data().sprite16);
  SDL_SetColorKey(src, SDL_TRUE, kKey);
  SdlBlit(state, src);
}
BENCHMARK(BM_SdlBlit565ColorKey);

void BM_SdlBlitIndex8ColorKey(benchmark::State& state) {
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 8, SDL_PIXELFORMAT_INDEX8);
  std::vector<SDL_Color> colours(256);
  for (int i = 0; i < 256; ++i) {
    const uint16_t p = Data().palette[i];
    colours[i] = SDL_Color{static_cast<Uint8>((p >> 8) & 0xF8), static_cast<Uint8>((p >> 3) & 0xFC),
                           static_cast<Uint8>((p << 3) & 0xF8), 255};
  }
  SDL_SetPaletteColors(src->format->palette, colours.data(), 0, 256);
  for (int y = 0; y < kH; ++y)
    std::memcpy(static_cast<uint8_t*>(src->pixels) + y * src->pitch, Data().sprite8.data() + y * kW, kW);
  SDL_SetColorKey(src, SDL_TRUE, kKeyIndex);
  SdlBlit(state, src);
}
BENCHMARK(BM_SdlBlitIndex8ColorKey);

// ---- blits and effects -----------------------------------------------------

void BM_Blit16(benchmark::State& state) {
  _KQBMP src, dst;
  Make16(&src, Data().frame16);
  Make16(&dst, Data().sprite16);
  for (auto _ : state) {
    CKQBitmapProc::Blit(&dst, 0, 0, &src, 0, 0, 0, 0, 0, 0);
    benchmark::ClobberMemory();
  }
  SetWork(state);
}
BENCHMARK(BM_Blit16);

void BM_Blit16Keyed(benchmark::State& state) {
  const Unit unit(state, 0);
  if (unit.Skipped()) return state.SkipWithError("no such unit");
  _KQBMP src, dst;
  Make16(&src, Data().sprite16);
  Make16(&dst, Data().frame16);
  for (auto _ : state) {
    CKQBitmapProc::Blit(&dst, 0, 0, &src, 0, 0, 0, 0, 1, kKey);
    benchmark::ClobberMemory();
  }
  SetWork(state);
}
BENCHMARK(BM_Blit16Keyed)->Apply(Units);

void BM_Blit8Keyed(benchmark::State& state) {
  const Unit unit(state, 0);
  if (unit.Skipped()) return state.SkipWithError("no such unit");
  _KQBMP src, dst;
  CKQBitmapProc::CreateBlankBitmap(&src, kW, kH, 8, 6);
  std::memcpy(src.pBits, Data().sprite8.data(), kW * kH);
  Make16(&dst, Data().frame16);
  _KQPALETTE palette{0x5754, 256, const_cast<uint16_t*>(Data().palette.data())};
  CKQLib lib;
  _KQPALETTE* previous = lib.SetPalette(&palette);
  for (auto _ : state) {
    CKQBitmapProc::Blit(&dst, 0, 0, &src, 0, 0, 0, 0, 1, kKey);
    benchmark::ClobberMemory();
  }
  lib.SetPalette(previous);
  SetWork(state);
}
BENCHMARK(BM_Blit8Keyed)->Apply(Units);

void BM_SemiBlit(benchmark::State& state) {
  const Unit unit(state, 0);
  if (unit.Skipped()) return state.SkipWithError("no such unit");
  _KQBMP src, dst;
  Make16(&src, Data().sprite16);
  Make16(&dst, Data().frame16);
  CKQBitmapProc proc;
  for (auto _ : state) {
    proc.SemiBlit(&dst, 0, 0, &src, 0, 0, 0, 0, 0x632C, 0, 0);
    benchmark::ClobberMemory();
  }
  SetWork(state);
}
BENCHMARK(BM_SemiBlit)->Apply(Units);

void BM_FadeImage(benchmark::State& state) {
  const Unit unit(state, 0);
  if (unit.Skipped()) return state.SkipWithError("no such unit");
  _KQBMP bmp;
  Make16(&bmp, Data().frame16);
  CKQBitmapProc proc;
  for (auto _ : state) {
    proc.FadeImage(&bmp, 20, 0, 0);
    proc.FadeImage(&bmp, -20, 0, 0);  // keeps the picture from running to white
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kW * kH * 4);
  state.counters["passes"] = 2;
}
BENCHMARK(BM_FadeImage)->Apply(Units);

void BM_MakeMosaic(benchmark::State& state) {
  const Unit unit(state, 1);
  if (unit.Skipped()) return state.SkipWithError("no such unit");
  _KQBMP bmp;
  Make16(&bmp, Data().frame16);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(bmp.pBits, Data().frame16.data(), kW * kH * 2);
    state.ResumeTiming();
    CKQBitmapProc::MakeMosaic(&bmp, static_cast<uint8_t>(state.range(0)));
    benchmark::ClobberMemory();
  }
  SetWork(state);
}
BENCHMARK(BM_MakeMosaic)->Apply([](benchmark::internal::Benchmark* b) {
  for (int level = 0; level <= 6; ++level)
    for (int unit = 1; unit <= static_cast<int>(kqlib::DetectedSimdLevel()); ++unit) b->Args({level, unit});
});

// ---- presentation ----------------------------------------------------------

struct DisplayMemory {
  std::vector<uint16_t> memory = std::vector<uint16_t>(kW * kH);
  kqlib::Surface Plain() { return {reinterpret_cast<uint8_t*>(memory.data()), 2, kW * 2, kW, kH}; }
  // 320-pixel rows, one per display column, read from the far end.
  kqlib::Surface Rotated() {
    auto* base = reinterpret_cast<uint8_t*>(memory.data()) + ((kW - 1) * kH + (kH - 1)) * 2;
    return {base, -kH * 2, -2, kW, kH};
  }
};

void Present(benchmark::State& state, bool rotated, bool bright, bool keyed) {
  const Unit unit(state, 0);
  if (unit.Skipped()) return state.SkipWithError("no such unit");
  DisplayMemory display;
  _KQBMP frame;
  Make16(&frame, keyed ? Data().sprite16 : Data().frame16);
  const kqlib::Surface surface = rotated ? display.Rotated() : display.Plain();
  const kqlib::Look look{keyed, kKey, bright, 20};
  for (auto _ : state) {
    kqlib::Present(surface, &frame, 0, 0, look, nullptr);
    benchmark::ClobberMemory();
  }
  SetWork(state);
}

void BM_KQBlit(benchmark::State& state) { Present(state, false, false, false); }
void BM_KQBlitBright(benchmark::State& state) { Present(state, false, true, false); }
void BM_KQBlitRotated(benchmark::State& state) { Present(state, true, false, false); }
void BM_KQBlitRotatedBright(benchmark::State& state) { Present(state, true, true, false); }
void BM_KQBlitKeyed(benchmark::State& state) { Present(state, false, false, true); }
BENCHMARK(BM_KQBlit)->Apply(Units);
BENCHMARK(BM_KQBlitBright)->Apply(Units);
BENCHMARK(BM_KQBlitRotated)->Apply(Units);
BENCHMARK(BM_KQBlitRotatedBright)->Apply(Units);
BENCHMARK(BM_KQBlitKeyed)->Apply(Units);

// The whole call, including the platform's present (which copies and checksums the frame).
void BM_KQBlitThroughPlatform(benchmark::State& state) {
  platform::RuntimeOptions options;
  options.programDir = L"/tmp/";
  platform::Start(options);
  platform::FrameWindow window;
  window.CreateFrame(L"Tidewick");
  CKQLib lib;
  lib.KQInit(&window, nullptr);
  _KQBMP frame;
  Make16(&frame, Data().frame16);
  int n = 0;
  for (auto _ : state) {
    lib.KQBlit(&frame, 0, 0, 0, 0, 0x10000000);
    if (++n % 1024 == 0) platform::headless::ClearTrace();
  }
  lib.KQFini();
  SetWork(state);
}
BENCHMARK(BM_KQBlitThroughPlatform);

// ---- JPEG ------------------------------------------------------------------

std::vector<uint8_t> ScenePicture() {
  std::mt19937 rng(9);
  std::vector<uint8_t> rgb(480 * 320 * 3);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x) {
      uint8_t* p = &rgb[(y * 480 + x) * 3];
      const int noise = static_cast<int>(rng() % 24);
      p[0] = static_cast<uint8_t>(y < 140 ? 90 + noise : 20 + noise);
      p[1] = static_cast<uint8_t>(y < 140 ? 150 + noise : 90 + (x % 37) + noise);
      p[2] = static_cast<uint8_t>(y < 140 ? 220 - y / 4 : 60 + noise);
    }
  tjhandle tj = tjInitCompress();
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  tjCompress2(tj, rgb.data(), 480, 0, 320, TJPF_RGB, &jpeg, &size, TJSAMP_420, 90, 0);
  std::vector<uint8_t> out(jpeg, jpeg + size);
  tjFree(jpeg);
  tjDestroy(tj);
  return out;
}

const std::vector<uint8_t>& Picture() {
  static const std::vector<uint8_t> picture = ScenePicture();
  return picture;
}

void BM_TjDecompress2PlusConversion(benchmark::State& state) {
  tjhandle tj = tjInitDecompress();
  std::vector<uint8_t> bgr(480 * 320 * 3);
  std::vector<uint16_t> out(480 * 320);
  for (auto _ : state) {
    tjDecompress2(tj, Picture().data(), Picture().size(), bgr.data(), 480, 0, 320, TJPF_BGR, 0);
    kqlib::rows::Bgr24To565(out.data(), bgr.data(), out.size());  // the library's own conversion
    benchmark::DoNotOptimize(out.data());
  }
  tjDestroy(tj);
}
BENCHMARK(BM_TjDecompress2PlusConversion);

void BM_LoadJPEG(benchmark::State& state) {
  const std::string path = "/tmp/kqlib_bench_scene.shj";
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(Picture().data(), 1, Picture().size(), f);
  std::fclose(f);
  const std::wstring wide = platform::FromUtf8(path);
  _KQBMP bmp;
  for (auto _ : state) {
    CKQBitmapProc::LoadJPEG(wide.c_str(), &bmp);
    benchmark::DoNotOptimize(bmp.pBits);
  }
  if (bmp.dwWidth != 480) state.SkipWithError("picture did not load");
}
BENCHMARK(BM_LoadJPEG);

}  // namespace

BENCHMARK_MAIN();
