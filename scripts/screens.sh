#!/usr/bin/env bash
# Refreshes the README's screenshots in docs/screens: the whole-program replay
# tests save the screens they pass through (TIDEWICK_SHOTS=DIR makes them), and
# the scripted outings of tests/compare/spots give each spot at noon and at
# midnight with the time-of-day shading on (spot-N-day.png, spot-N-night.png).
# For each spot at noon and at midnight, a strip of the first minute of an
# outing (rest, charge, three cast frames, waiting, bite, fight, catch) goes to
# STRIPS (default docs/screens, which keeps only the first spot's).
# Builds the default preset first.
#   scripts/screens.sh [STRIPS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
out=build/default/out
screens=docs/screens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/shots"
for tests in menu_replay_tests play_replay_tests save_replay_tests; do
  TIDEWICK_SHOTS=$work/shots "$out/$tests" >/dev/null
done
scripts/run-scripts.sh "$out" "$work/runs" tests/compare/spots
cp "$work"/runs/spots/spot-*.png "$work/shots/"
# Only the pictures docs/screens keeps are refreshed; the tests take more, for
# looking at, and one worth keeping is copied there once.
refreshed=0
for shot in "$work"/shots/*.png; do
  name=$(basename "$shot")
  if [ -e "$screens/$name" ] || [[ $name == spot-* ]]; then
    cp "$shot" "$screens/$name"
    refreshed=$((refreshed + 1))
  fi
done
echo "$screens: $refreshed pictures refreshed"

scripts/first-minute.sh "$out" "${1:-$screens}"
if [ -z "${1:-}" ]; then rm -f "$screens"/first-minute-[234]-*.png; fi
