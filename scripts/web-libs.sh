#!/usr/bin/env bash
# Builds the C libraries the platform links (libjpeg-turbo, zlib, libpng, libdeflate) for
# WebAssembly from Debian's own source packages, so the browser build decodes,
# checksums and compresses exactly as the native one.
# Usage: scripts/web-libs.sh [PREFIX]   (default: build/web-deps)
# A library already built from the wanted source version is left as it is.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(realpath -m "${1:-$root/build/web-deps}")"
work="$prefix/src"
jobs="${WEB_JOBS:-8}"
release="$(. /etc/os-release && echo "$VERSION_CODENAME")"

# A private apt state with one deb-src line, for the system's release on the
# mirror it already uses, so the system's own lists and caches stay untouched.
apt_dir="$work/apt"
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
)
# As root apt hands downloads to its own user, who may not write here.
if [ "$(id -u)" -eq 0 ]; then apt_options+=(-o APT::Sandbox::User=root); fi
sources_ready=0
prepare_sources() {
  [ "$sources_ready" -eq 1 ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local mirror
  mirror="$(apt-get indextargets --format '$(REPO_URI)' "Release: $release" 'Identifier: Packages' | head -n 1)"
  if [ -z "$mirror" ]; then
    echo "No apt source for $release is configured; cannot fetch the libraries' sources." >&2
    exit 1
  fi
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $release main" > "$apt_dir/sources.list"
  apt-get "${apt_options[@]}" -qq update
  sources_ready=1
}

# The source of the native library: the installed version when the release
# still offers it, otherwise the release's (what a fresh install gets).
wanted_source() {
  local binary="$1" name version
  read -r name version < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$binary")
  # grep reads everything: an early exit would fail the pipe.
  if apt-cache "${apt_options[@]}" showsrc "$name" | grep -x "Version: $version" > /dev/null; then
    echo "$name=$version"
  else
    echo "$name"
  fi
}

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

# build_library NAME DEV_PACKAGE with_cmake|with_configure|with_make [OPTION...]
build_library() {
  local name="$1" binary="$2" builder="$3"
  shift 3
  local stamp="$prefix/$name.source" installed
  installed="$(dpkg-query -W -f='${source:Version}' "$binary")"
  if [ -f "$stamp" ] && grep -x "native $installed" "$stamp" > /dev/null; then return; fi
  prepare_sources
  local wanted source_dir
  wanted="$(wanted_source "$binary")"
  rm -rf "$work/$name"
  mkdir -p "$work/$name"
  (cd "$work/$name" && apt-get "${apt_options[@]}" -qq source "$wanted" > /dev/null)
  source_dir="$(find "$work/$name" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  "$builder" "$source_dir" "$work/$name/build" "$@" > "$work/$name/build.log" 2>&1 ||
    { tail -n 30 "$work/$name/build.log" >&2; exit 1; }
  local built
  built="$(sed -n 's/^Version: //p' "$work/$name"/*.dsc)"
  printf 'native %s\nbuilt %s\n' "$installed" "$built" > "$stamp"
  echo "$name $built for WebAssembly is in $prefix"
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
