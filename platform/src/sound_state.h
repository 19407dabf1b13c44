// What the runtime resets of the sound services. Private to the platform library.
#pragma once

namespace platform::detail {

// Back to full volume, without a trace line or a word to the backend.
void ResetDeviceVolume();

}  // namespace platform::detail
