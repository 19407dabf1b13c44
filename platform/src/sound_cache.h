// Sounds played by name, decoded once: a long sound would otherwise be read
// and converted again on every play, on the thread that draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace platform::detail {

// The mixer's samples of one file as it was when decoded, shared with the
// mixer so that a sound dropped from here plays on to its end.
using SharedSamples = std::shared_ptr<const std::vector<int16_t>>;

struct SoundFileVersion {
  std::string path;
  uint64_t size = 0;
  int64_t modifiedNs = 0;
  bool operator==(const SoundFileVersion&) const = default;
};

// Kept by name, size and modification time, within a budget of sample
// bytes; the least recently played go first.
class SoundCache {
 public:
  explicit SoundCache(size_t budgetBytes) : budget_(budgetBytes) {}

  // The samples of this version, now the most recently played; null when
  // not kept (a changed file's old samples are dropped).
  SharedSamples Find(const SoundFileVersion& version);
  // Kept unless larger than the whole budget.
  void Keep(const SoundFileVersion& version, SharedSamples samples);
  void Clear();
  size_t KeptBytes() const { return kept_; }

 private:
  struct Entry {
    SoundFileVersion version;
    SharedSamples samples;
  };
  static size_t BytesOf(const Entry& entry) { return entry.samples->size() * sizeof(int16_t); }
  void Drop(std::list<Entry>::iterator entry);

  size_t budget_;
  size_t kept_ = 0;
  std::list<Entry> entries_;  // most recently played first
};

}  // namespace platform::detail
