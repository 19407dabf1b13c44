// A first KQLib program: opens the display, loads a 240 x 320 picture, shows
// it, plays a sound and fades the picture out.
//   kqlib-show-picture PICTURE.shk SOUND.shw [--headless]
// With --headless nothing is shown or heard: the platform's virtual display
// and clock stand in, as in a test. Exits with 1 when a step fails.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <kqlib.h>
#include <platform/file.h>
#include <platform/runtime.h>
#include <platform/system.h>
#include <platform/window.h>

namespace {

// KQFade's mode that darkens the display by one step of red and green.
constexpr uint8_t kFadeDarker = 2;

int Fail(const char* step, uint32_t result) {
  std::fprintf(stderr, "kqlib-show-picture: %s failed (0x%08x)\n", step, static_cast<unsigned>(result));
  return 1;
}

// The format is in the canonical 44-byte header, where LoadWave expects it too.
bool ReadWaveFormat(const char* path, platform::wave::Format* format) {
  std::ifstream file(path, std::ios::binary);
  char header[36] = {};
  if (!file.read(header, sizeof header) || std::memcmp(header + 8, "WAVEfmt ", 8) != 0) return false;
  std::memcpy(&format->formatTag, header + 20, 2);
  std::memcpy(&format->channels, header + 22, 2);
  std::memcpy(&format->samplesPerSec, header + 24, 4);
  std::memcpy(&format->avgBytesPerSec, header + 28, 4);
  std::memcpy(&format->blockAlign, header + 32, 2);
  std::memcpy(&format->bitsPerSample, header + 34, 2);
  return true;
}

int Show(const std::wstring& picturePath, const char* soundPath) {
  platform::FrameWindow frame;
  if (!frame.CreateFrame(L"KQLib example")) return Fail("opening the window", KQERR_WINDOW);
  CKQLib display;
  // No palette file: a 16-bit picture brings its own colours.
  if (const uint32_t result = display.KQInit(&frame, nullptr); KQFailed(result)) return Fail("KQInit", result);

  _KQBMP picture;
  if (const uint32_t result = CKQBitmapProc::LoadBitmapW(picturePath.c_str(), &picture, 0, 0); KQFailed(result))
    return Fail("loading the picture", result);
  if (const uint32_t result = display.KQBlit(&picture, 0, 0, 240, 320, kNoColourKey); KQFailed(result))
    return Fail("KQBlit", result);

  CKQSound sound;
  platform::wave::Format format;
  uint32_t size = 0;
  if (!ReadWaveFormat(soundPath, &format) || sound.InitSound(&format) == 0) return Fail("opening the sound", 0);
  uint8_t* samples = sound.LoadWave(platform::FromUtf8(soundPath).c_str(), &size);
  if (samples == nullptr || sound.PlaySoundW(samples, size) == 0) return Fail("playing the sound", 0);
  platform::Sleep(1000);

  // One step at a time, 50 ms apart: KQFade shortens its own pauses as it goes.
  for (int step = 0; step < 32; ++step) display.KQFade(1, 50, kFadeDarker);
  sound.CloseSound();  // before its buffer goes
  sound.ClearBuffer(samples);
  display.KQFini();
  frame.DestroyWindow();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool headless = argc == 4 && std::strcmp(argv[3], "--headless") == 0;
  if (argc != 3 && !headless) {
    std::fputs("usage: kqlib-show-picture PICTURE.shk SOUND.shw [--headless]\n", stderr);
    return 2;
  }
  platform::RuntimeOptions options;
  options.backend = headless ? platform::BackendKind::kHeadless : platform::BackendKind::kInteractive;
  if (!platform::Start(options)) return Fail("starting the platform", KQERR_DISPLAY);
  const int status = Show(platform::FromUtf8(argv[1]), argv[2]);
  platform::Shutdown();
  return status;
}
