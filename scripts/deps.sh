#!/usr/bin/env bash
# Makes sure the Debian packages are there: with `play`, only those that build
# and run the game, its library and its pack (scripts/play.sh); by default
# also those the tests, benchmarks, fuzzers, packages and reference need.
# As root it installs what is missing; otherwise it prints the one line to run.
#   scripts/deps.sh [play]
set -euo pipefail

PLAY_PACKAGES=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libx11-dev libjpeg62-turbo-dev libpng-dev libdeflate-dev
  libcairo2-dev fonts-dejavu-core
)
TEST_PACKAGES=(
  clang libclang-rt-14-dev libturbojpeg0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  netpbm xvfb xdotool x11-utils
  dpkg-dev file lintian desktop-file-utils appstream doxygen
)

case ${1:-all} in
  play) packages=("${PLAY_PACKAGES[@]}") ;;
  all) packages=("${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) sed -n '6p' "$0" | sed 's/^# *//' >&2; exit 2 ;;
esac
"$(dirname "$0")/install-packages.sh" "${packages[@]}"
