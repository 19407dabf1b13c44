#!/usr/bin/env bash
# The long soak under the sanitizers: a million timer ticks (about fourteen
# hours of game time) of the restless player in one process, sampling the
# resident memory on the way, then leaving through the main menu.
#   scripts/soak.sh [TICKS [SEED]]      (SOAK_BUILD=DIR uses another sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SOAK_BUILD:-build/asan}
if [ "$build" = build/asan ]; then
  cmake --preset asan >/dev/null
fi
cmake --build "$build" --target tidewick_soak asset_pack
# A small quarantine, so that the resident size follows the memory in use
# rather than the freed blocks the sanitizer holds back.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:quarantine_size_mb=16} \
  "$build/out/tidewick_soak" --ticks "${1:-1000000}" --seed "${2:-1}" --samples 25
