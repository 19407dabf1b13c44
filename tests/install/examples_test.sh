#!/usr/bin/env bash
# KQLib as the developer of another game gets it: the packages unpacked into
# a scratch root, the example built against that tree alone, once with
# pkg-config and once with find_package, and run headless on a picture and a
# sound of the pack.
#   examples_test.sh BUILD_DIR SOURCE_DIR   (CXXFLAGS: extra compiler flags)
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$source/packaging/make-debs.sh" "$build" "$work/debs" >/dev/null
for package in libkqlib0 libkqlib-dev tidewick-data; do
  dpkg-deb -x "$work"/debs/"$package"_*.deb "$work/root"
done
usr=$work/root/usr
library=$(find "$usr/lib" -name libkqlib.so.0)
libdir=${library%/*}
[ -n "$library" ] && [ "$libdir" = "$usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)" ] ||
  fail "libkqlib.so.0 is not in the multiarch folder: '$library'"
[ -f "$usr/include/kqlib/kqlib.h" ] && [ -d "$usr/include/kqlib/platform" ] ||
  fail "the headers are not under include/kqlib"
[ "$(ls "$usr/include")" = kqlib ] || fail "include/ holds more than kqlib/: $(ls "$usr/include")"
for file in reference/index.html reference/classCKQLib.html examples/show_picture.cpp examples/CMakeLists.txt; do
  [ -f "$usr/share/doc/libkqlib-dev/$file" ] || fail "libkqlib-dev does not hold $file"
done

# Only the scratch root's files: no other pkg-config folder, no other prefix.
export PKG_CONFIG_LIBDIR=$libdir/pkgconfig
read -ra flags <<<"$(pkg-config --cflags --libs kqlib)" || fail "pkg-config does not know kqlib"
read -ra extra <<<"${CXXFLAGS:-}"
g++ -std=c++20 -Wall -Wextra -Werror "${extra[@]}" "$source/examples/show_picture.cpp" "${flags[@]}" \
  -o "$work/show-picture-pkg-config" || fail "the example does not build with pkg-config: ${flags[*]}"

cmake -S "$source/examples" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$usr" \
  -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF >"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log"; fail "the examples do not configure with find_package"; }
found=$(sed -n 's/^kqlib_DIR:PATH=//p' "$work/cmake/CMakeCache.txt")
[ "$found" = "$libdir/cmake/kqlib" ] || fail "find_package found kqlib in '$found', not in the scratch root"
cmake --build "$work/cmake" >"$work/build.log" 2>&1 || { cat "$work/build.log"; fail "the examples do not build"; }

export LD_LIBRARY_PATH=$libdir
for program in "$work/show-picture-pkg-config" "$work/cmake/kqlib-show-picture"; do
  "$program" "$usr/share/tidewick/loading.shk" "$usr/share/tidewick/success.shw" --headless ||
    fail "${program##*/} ended with status $?"
  status=0
  "$program" "$work/missing.shk" "$usr/share/tidewick/success.shw" --headless 2>"$work/error.txt" || status=$?
  [ "$status" = 1 ] && grep -q 'loading the picture failed' "$work/error.txt" ||
    fail "${program##*/} with a missing picture: status $status, '$(cat "$work/error.txt")'"
done
echo "the example builds against the unpacked packages both ways and runs"
