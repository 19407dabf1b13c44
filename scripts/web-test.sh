#!/usr/bin/env bash
# The browser build's tests: its checks under node, then the page in chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web-deps.sh
cmake --preset web > /dev/null
cmake --build --preset web -j "$(nproc)"
ctest --preset web --timeout 300
node --test web/test/page.test.mjs
