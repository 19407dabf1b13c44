#!/usr/bin/env bash
# The whole test suite: the sanitizer build's tests, a short run of every
# fuzz target, the browser build's tests, the Windows build's under Wine
# (against the normal build's program), then the normal build's tests, whose
# summary ends the output.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

echo "== address and undefined-behaviour sanitizers"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp ctest --preset asan -j "$jobs" --timeout 600

echo "== fuzz targets, a short run each"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
scripts/fuzz.sh "${FUZZ_SECONDS:-20}"

echo "== browser build"
scripts/web-test.sh

echo "== tests"
cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"

echo "== Windows build, under Wine"
WINDOWS_JOBS=$jobs scripts/windows-test.sh build/ci/out

ctest --preset ci -j "$jobs" --timeout 600
