#!/usr/bin/env bash
# The browser build's tests: its checks under node, then the page in chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-deps.sh
cmake --preset web > /dev/null
# The native half (generator and pack) is a nested build; it takes the same number of jobs.
jobs=$(nproc)
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --build --preset web -j "$jobs"
ctest --preset web --timeout 300
node --test web/test/page.test.mjs web/test/game.test.mjs web/test/screen.test.mjs web/test/app.test.mjs web/test/tabs.test.mjs
