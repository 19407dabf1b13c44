#!/usr/bin/env bash
# Builds libjpeg-turbo for WebAssembly from Debian's own source package, so that
# pictures decode in the browser exactly as with the system's library.
# Usage: scripts/web-libjpeg.sh [PREFIX]   (default: build/web-deps)
# A second run with the same source version does nothing.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="$(realpath -m "${1:-$root/build/web-deps}")"
work="$prefix/src"
stamp="$prefix/libjpeg-turbo.version"

# The same version as the native library, so both decoders are the same code.
version="$(dpkg-query -W -f='${Version}' libjpeg62-turbo-dev)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ] && [ -f "$prefix/lib/libjpeg.a" ]; then
  exit 0
fi

# A private apt state: one deb-src line for this system's suite on the mirror
# it already uses, so the system's own lists and caches stay untouched.
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
mirror="$(apt-get indextargets --format '$(REPO_URI)' "Release: $suite" 'Identifier: Packages' | head -n 1)"
if [ -z "$mirror" ]; then
  echo "No apt source for $suite is configured; cannot fetch libjpeg-turbo's source." >&2
  exit 1
fi
apt_dir="$work/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" > "$apt_dir/sources.list"
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
)
# As root apt hands downloads to its own user, who may not write here.
if [ "$(id -u)" -eq 0 ]; then apt_options+=(-o APT::Sandbox::User=root); fi
apt-get "${apt_options[@]}" -qq update
rm -rf "$work/source"
mkdir -p "$work/source"
(cd "$work/source" && apt-get "${apt_options[@]}" -qq source "libjpeg-turbo=$version" > /dev/null)
source_dir="$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)"

# No SIMD (there is none for wasm); the type-size probe cannot run under
# emscripten, so the sizes it would find on wasm32 are given.
export NODE_PATH=/usr/share/nodejs
rm -rf "$work/build"
emcmake cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DWITH_SIMD=0 -DWITH_TURBOJPEG=0 -DENABLE_SHARED=0 -DENABLE_STATIC=1 \
  -DSIZE_T=4 -DUNSIGNED_LONG=4 > "$work/configure.log"
cmake --build "$work/build" --parallel "${WEB_JOBS:-8}" > "$work/build.log"
cmake --install "$work/build" > /dev/null
echo "$version" > "$stamp"
echo "libjpeg-turbo $version for WebAssembly is in $prefix"
