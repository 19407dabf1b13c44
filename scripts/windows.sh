#!/usr/bin/env bash
# Builds Tidewick for 64-bit Windows on Debian and packs it:
#   build/windows/out/Tidewick-VERSION-win64.zip        (the portable folder)
#   build/windows/out/Tidewick-VERSION-win64-setup.exe  (the installer)
# The asset pack comes from the native build (its tools need cairo), which is
# built first; the C libraries come from Debian's sources (scripts/windows-libs.sh)
# and are built once. Usage: scripts/windows.sh [--tests]   (--tests also builds the unit tests)
set -euo pipefail
cd "$(dirname "$0")/.."
tests=OFF
[ "${1:-}" = --tests ] && tests=ON
jobs="${WINDOWS_JOBS:-$(nproc)}"

scripts/deps.sh
scripts/install-packages.sh mingw-w64 g++-mingw-w64-x86-64-posix wine64 nsis nasm icoutils
WINDOWS_JOBS=$jobs scripts/windows-libs.sh

echo "== the asset pack, natively"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target asset_pack tidewick

echo "== the Windows build"
cmake --preset windows -DTIDEWICK_TESTS=$tests >/dev/null
cmake --build --preset windows -j "$jobs"
cmake --build --preset windows --target windows_packages
