// The desktop's audio output: one sound played by name and the queued wave buffers, mixed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sound.h"

namespace platform::detail {

bool AudioPlayFile(const std::string& path, bool loop);
void AudioStopFile();
void AudioQueue(const wave::Format& format, const uint8_t* data, uint32_t length);
void AudioSetVolume(uint32_t volume);
void AudioShutdown();

}  // namespace platform::detail
