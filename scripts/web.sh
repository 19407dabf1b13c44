#!/usr/bin/env bash
# Builds the browser version and serves it on http://127.0.0.1:8000/.
# Usage: scripts/web.sh [--host ADDRESS] [--port PORT]
# --host 0.0.0.0 lets a phone on the same network in; browsers keep offline
# start and installing to localhost and HTTPS pages.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/web-deps.sh
cmake --preset web > /dev/null
# The native half (generator and pack) is a nested build; it takes the same number of jobs.
jobs=$(nproc)
CMAKE_BUILD_PARALLEL_LEVEL=$jobs cmake --build --preset web -j "$jobs"
exec node web/serve.mjs build/web/out "$@"
