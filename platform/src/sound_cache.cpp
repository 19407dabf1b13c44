/*
 * Keeps sounds by path within a byte budget, the most recently used at the front of the list. Find
 * moves a hit there; Keep evicts from the back.
 */
#include "sound_cache.h"

#include <algorithm>

namespace platform::detail {

SharedSamples SoundCache::Find(const SoundFileVersion& version) {
  const auto found =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.version.path == version.path; });
  if (found == entries_.end()) return nullptr;
  // The file is no longer the version kept, so its samples go at once.
  if (!(found->version == version)) {
    Drop(found);
    return nullptr;
  }
  entries_.splice(entries_.begin(), entries_, found);
  return entries_.front().samples;
}

void SoundCache::Keep(const SoundFileVersion& version, SharedSamples samples) {
  if (!samples) return;
  const auto same =
      std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.version.path == version.path; });
  if (same != entries_.end()) Drop(same);
  Entry entry{version, std::move(samples)};
  const size_t bytes = BytesOf(entry);
  // Refused before evicting others; this also ensures the loop below stops by the time the list is
  // empty.
  if (bytes > budget_) return;
  while (kept_ + bytes > budget_) Drop(std::prev(entries_.end()));
  entries_.push_front(std::move(entry));
  kept_ += bytes;
}

void SoundCache::Clear() {
  entries_.clear();
  kept_ = 0;
}

void SoundCache::Drop(std::list<Entry>::iterator entry) {
  kept_ -= BytesOf(*entry);
  entries_.erase(entry);
}

}  // namespace platform::detail
