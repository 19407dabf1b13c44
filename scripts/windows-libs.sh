#!/usr/bin/env bash
# Builds the C libraries the program links (SDL2, libjpeg-turbo, zlib, libpng,
# libdeflate) and GoogleTest for 64-bit Windows with mingw-w64, from Debian's
# own source packages, so the Windows build decodes, checksums and compresses
# exactly as the native one.
# Usage: scripts/windows-libs.sh [PREFIX]   (default: build/windows-deps)
# A library already built from the wanted source version is left as it is.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(realpath -m "${1:-$root/build/windows-deps}")"
jobs="${WINDOWS_JOBS:-$(nproc)}"
target="Windows (x86_64)"
# shellcheck source=scripts/source-libs.sh
. "$root/scripts/source-libs.sh"
mingw=x86_64-w64-mingw32

with_cmake() {
  local source_dir="$1" build_dir="$2"
  shift 2
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-toolchain.cmake" \
    -DTIDEWICK_WINDOWS_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  cmake --build "$build_dir" --parallel "$jobs"
  cmake --install "$build_dir"
}

# Debian's zlib tarball lacks win32/, which the full CMake build needs for its
# DLL's resources: only the static library is built, under the name the
# linker looks for.
zlib_static() {
  local source_dir="$1" build_dir="$2"
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-toolchain.cmake" \
    -DTIDEWICK_WINDOWS_DEPS="$prefix" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$build_dir" --parallel "$jobs" --target zlibstatic
  install -D -m644 "$build_dir/libzlibstatic.a" "$prefix/lib/libz.a"
  install -D -m644 "$source_dir/zlib.h" "$build_dir/zconf.h" -t "$prefix/include"
}

# The Makefile names its mingw library libdeflatestatic.lib; it is installed
# as the linker's libdeflate.a.
libdeflate_static() {
  local source_dir="$1"
  (cd "$source_dir" && make -j "$jobs" CC="$mingw-gcc-posix" AR="$mingw-ar" DISABLE_SHARED=1 libdeflatestatic.lib &&
    install -D -m644 libdeflatestatic.lib "$prefix/lib/libdeflate.a" &&
    install -D -m644 libdeflate.h "$prefix/include/libdeflate.h")
}

# SDL2 as the DLL it is meant to be; its own tests are not needed.
build_library sdl2 libsdl2-dev with_cmake -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF
# The NASM SIMD code is the native build's too.
build_library libjpeg-turbo libjpeg62-turbo-dev with_cmake \
  -DWITH_SIMD=1 -DWITH_TURBOJPEG=0 -DENABLE_SHARED=0 -DENABLE_STATIC=1
build_library zlib zlib1g-dev zlib_static
# libpng finds the zlib just built through the find root.
build_library libpng libpng-dev with_cmake \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
build_library libdeflate libdeflate-dev libdeflate_static
build_library googletest libgtest-dev with_cmake -DBUILD_GMOCK=ON -Dgtest_force_shared_crt=ON
