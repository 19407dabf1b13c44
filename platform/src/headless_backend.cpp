// The headless backend: a virtual clock that moves only when told, frames and
// sounds that go nowhere but into the trace. Driven by platform::headless.
#include <algorithm>
#include <memory>

#include "backend_registry.h"

namespace platform::detail {
namespace {

class HeadlessBackend final : public Backend {
 public:
  bool Start(const RuntimeOptions&) override { return true; }
  void Stop() override {}

  uint64_t Now() override { return now_; }
  void ReachTime(uint64_t ms) override { now_ = std::max(now_, ms); }
  void Sleep(uint32_t ms) override { now_ += ms; }

  void Present(const uint16_t*) override {}

  void QueueWave(const wave::Format&, const uint8_t*, uint32_t) override {}
  void SetVolume(uint32_t) override {}
  bool PlaySoundFile(const std::string&, bool) override { return true; }
  void StopSoundFile() override {}

  void ShowMessage(const std::string&) override {}

  int RunMessageLoop() override { return 0; }

 private:
  uint64_t now_ = 0;
};

const BackendRegistration kHeadless{BackendKind::kHeadless,
                                    []() -> std::unique_ptr<Backend> { return std::make_unique<HeadlessBackend>(); }};

}  // namespace
}  // namespace platform::detail
