#!/usr/bin/env bash
# Builds Tidewick for 64-bit Windows on Debian and packs it:
#   build/windows/out/Tidewick-VERSION-win64.zip        (the portable folder)
#   build/windows/out/Tidewick-VERSION-win64-setup.exe  (the installer)
# The asset pack comes from a native build (its tools need cairo): the
# default preset's, built first, unless --pack-from names a built out/ folder.
# The C libraries come from Debian's sources (scripts/windows-libs.sh), once.
#   scripts/windows.sh [--tests] [--pack-from DIR]   (--tests: the unit tests too)
set -euo pipefail
cd "$(dirname "$0")/.."
tests=OFF
pack_from=
while [ $# -gt 0 ]; do
  case $1 in
    --tests) tests=ON ;;
    --pack-from) pack_from=$(realpath "$2"); shift ;;
    *) sed -n '7p' "$0" | sed 's/^# *//' >&2; exit 2 ;;
  esac
  shift
done
jobs="${WINDOWS_JOBS:-$(nproc)}"

scripts/deps.sh
scripts/install-packages.sh mingw-w64 g++-mingw-w64-x86-64-posix wine wine64 nsis nasm icoutils
WINDOWS_JOBS=$jobs scripts/windows-libs.sh

if [ -z "$pack_from" ]; then
  echo "== the asset pack, natively"
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$jobs" --target asset_pack
  pack_from=$PWD/build/default/out
fi

echo "== the Windows build"
cmake --preset windows -DTIDEWICK_TESTS=$tests -DTIDEWICK_PACK_FROM="$pack_from" >/dev/null
cmake --build --preset windows -j "$jobs"
cmake --build --preset windows --target windows_packages
