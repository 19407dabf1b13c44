#!/usr/bin/env bash
# Makes sure the Debian packages the build and the tests need are there.
# As root it installs what is missing; otherwise it prints the one line to run.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  libsdl2-dev libjpeg62-turbo-dev libturbojpeg0-dev libpng-dev libdeflate-dev
  libcairo2-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  netpbm xvfb xdotool x11-utils libx11-dev
  dpkg-dev file lintian desktop-file-utils appstream
)

"$(dirname "$0")/install-packages.sh" "${PACKAGES[@]}"
