#!/usr/bin/env bash
# Builds Tidewick with its asset pack and starts it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/out/tidewick "$@"
