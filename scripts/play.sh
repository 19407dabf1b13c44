#!/usr/bin/env bash
# Builds the game, its library and its asset pack (the `play` preset: no
# tests, benchmarks, fuzzers or reference) and starts it. Extra arguments go
# to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
cmake --preset play >/dev/null
cmake --build --preset play
exec build/play/out/tidewick "$@"
