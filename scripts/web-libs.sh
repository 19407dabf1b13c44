#!/usr/bin/env bash
# Builds the C libraries the platform links (libjpeg-turbo, zlib, libpng, libdeflate) for
# WebAssembly from Debian's own source packages, so the browser build decodes,
# checksums and compresses exactly as the native one.
# Usage: scripts/web-libs.sh [PREFIX]   (default: build/web-deps)
# A library already built from the wanted source version is left as it is.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(realpath -m "${1:-$root/build/web-deps}")"
jobs="${WEB_JOBS:-8}"
target=WebAssembly
# shellcheck source=scripts/source-libs.sh
. "$root/scripts/source-libs.sh"

with_cmake() {
  local source_dir="$1" build_dir="$2"
  shift 2
  emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@"
  cmake --build "$build_dir" --parallel "$jobs"
  cmake --install "$build_dir"
}

# For sources whose CMake files Debian does not keep working; builds in the source tree.
with_configure() {
  local source_dir="$1"
  shift 2
  (cd "$source_dir" && emconfigure ./configure --prefix="$prefix" "$@" && emmake make -j "$jobs" && emmake make install)
}

# For sources with a plain Makefile: one static library and its header, nothing else.
with_make() {
  local source_dir="$1" library="$3" header="$4"
  (cd "$source_dir" && emmake make -j "$jobs" DISABLE_SHARED=1 "$library" &&
    install -D -m644 "$library" "$prefix/lib/$library" && install -D -m644 "$header" "$prefix/include/$header")
}

export NODE_PATH=/usr/share/nodejs

# No SIMD (there is none for wasm); the type-size probe cannot run under
# emscripten, so the sizes it would find on wasm32 are given.
build_library libjpeg-turbo libjpeg62-turbo-dev with_cmake \
  -DWITH_SIMD=0 -DWITH_TURBOJPEG=0 -DENABLE_SHARED=0 -DENABLE_STATIC=1 -DSIZE_T=4 -DUNSIGNED_LONG=4
build_library zlib zlib1g-dev with_configure --static
# libpng finds the zlib just built through the find root.
build_library libpng libpng-dev with_cmake \
  -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
build_library libdeflate libdeflate-dev with_make libdeflate.a libdeflate.h
