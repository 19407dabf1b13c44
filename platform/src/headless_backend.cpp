#include "headless_backend.h"

#include <algorithm>

namespace platform::detail {
namespace {

// One clock for the process, as the driver reaches it without asking which
// backend is active.
uint64_t& VirtualNow() {
  static uint64_t now = 0;
  return now;
}

class HeadlessBackend final : public Backend {
 public:
  // Every start makes a new backend, whose clock begins at 0.
  HeadlessBackend() { VirtualNow() = 0; }

  bool Start(const RuntimeOptions&) override { return true; }
  void Stop() override {}

  uint64_t Now() override { return VirtualNow(); }
  void Sleep(uint32_t ms) override { VirtualNow() += ms; }

  void Present(const uint16_t*) override {}
  std::string PresentationName() const override { return "headless"; }

  void QueueWave(const wave::Format&, const uint8_t*, uint32_t) override {}
  void SetVolume(uint32_t) override {}
  bool PlaySoundFile(const std::string&, bool) override { return true; }
  void StopSoundFile() override {}

  void ShowMessage(const std::string&) override {}
  // The trace records both; a close request (the script's end) always leaves.
  void SetUnsavedProgress(bool) override {}
  void KeepScreenOn(bool) override {}

  int RunMessageLoop() override { return 0; }
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

void ReachHeadlessTime(uint64_t ms) { VirtualNow() = std::max(VirtualNow(), ms); }

}  // namespace platform::detail
