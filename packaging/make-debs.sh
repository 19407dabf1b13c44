#!/usr/bin/env bash
# Makes the four Debian packages from a built tree, as Debian splits a game:
#   libkqlib0      KQLib's shared libraries (libkqlib, libkqlib-platform)
#   libkqlib-dev   headers, pkg-config file, CMake package, reference
#   tidewick       the game and kqconvert
#   tidewick-data  the asset pack and icons (architecture all)
# Each is one install component staged under /usr and packed by dpkg-deb; the
# control files are written here rather than by CPack, whose generated
# ldconfig calls in postinst/postrm Debian replaced by the trigger.
#   packaging/make-debs.sh BUILD_DIR OUT_DIR
set -euo pipefail
shopt -s inherit_errexit
if [ $# -ne 2 ]; then
  sed -n '10p' "$0" | sed 's/^# *//' >&2
  exit 2
fi
umask 022
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
libdir=$(cache CMAKE_INSTALL_LIBDIR)
arch=$(dpkg --print-architecture)
[ -n "$version" ] && [ -n "$libdir" ] || { echo "make-debs: $build is not a configured build" >&2; exit 2; }
maintainer="The Tidewick developers <developers@tidewick.org>"
soversion=${version%%.*}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

elf_files() { find "$work/$1/usr" -type f \( -perm -u+x -o -name "*.so.*" \); }

stage() {  # stage PACKAGE COMPONENT: the component's files under $work/PACKAGE/usr
  DESTDIR="$work/$1" cmake --install "$build" --prefix /usr --component "$2" --strip >/dev/null
  mkdir -p "$work/$1/DEBIAN"
  # As Debian strips: the compiler's notes go too, and a library keeps only
  # the symbols it exports.
  local elf
  while IFS= read -r elf; do
    if [[ $elf == *.so.* ]]; then
      strip --remove-section=.comment --remove-section=.note --strip-unneeded "$elf"
    else
      strip --remove-section=.comment --remove-section=.note "$elf"
    fi
  done < <(elf_files "$1")
}
stage libkqlib0 libraries
stage libkqlib-dev development
stage tidewick game
stage tidewick-data data

# The libraries' own shlibs, which dpkg-shlibdeps reads for the game too.
for library in kqlib kqlib-platform; do
  [ -f "$work/libkqlib0/usr/$libdir/lib$library.so.$soversion" ] ||
    { echo "make-debs: lib$library.so.$soversion is not in the libraries component" >&2; exit 1; }
  echo "lib$library $soversion libkqlib0 (>= $version)"
done >"$work/libkqlib0/DEBIAN/shlibs"
cp "$here/triggers" "$work/libkqlib0/DEBIAN/triggers"
# The reference is listed for documentation browsers, where it is built.
if [ -f "$work/libkqlib-dev/usr/share/doc/libkqlib-dev/reference/index.html" ]; then
  install -D -m 644 "$here/kqlib-reference.doc-base" "$work/libkqlib-dev/usr/share/doc-base/libkqlib-dev.kqlib-reference"
fi

# shlibs_depends PACKAGE: what its ELF files need, as a Depends list.
shlibs_depends() {
  local elves substvars
  mapfile -t elves < <(elf_files "$1")
  mkdir -p "$work/shlibdeps/debian"
  touch "$work/shlibdeps/debian/control"
  substvars=$(cd "$work/shlibdeps" &&
    dpkg-shlibdeps -O -x"$1" -L"$work/libkqlib0/DEBIAN/shlibs" -l"$work/libkqlib0/usr/$libdir" "${elves[@]}")
  sed -n 's/^shlibs:Depends=//p' <<<"$substvars"
}

# control PACKAGE ARCHITECTURE MULTIARCH SECTION DEPENDS DESCRIPTION...
control() {
  local package=$1 architecture=$2 multiarch=$3 section=$4 depends=$5
  shift 5
  local root=$work/$package
  {
    echo "Package: $package"
    echo "Source: tidewick"
    echo "Version: $version"
    echo "Architecture: $architecture"
    [ -z "$multiarch" ] || echo "Multi-Arch: $multiarch"
    echo "Maintainer: $maintainer"
    echo "Installed-Size: $(du -sk --apparent-size "$root/usr" | cut -f1)"
    [ -z "$depends" ] || echo "Depends: $depends"
    echo "Section: $section"
    echo "Priority: optional"
    echo "Homepage: https://tidewick.org/"
    echo "Description: $1"
    shift
    printf '%s\n' "$@" | sed 's/^$/./; s/^/ /'
  } >"$root/DEBIAN/control"
  (cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
  local file=$out/${package}_${version}_${architecture}.deb
  dpkg-deb --root-owner-group -Zxz --build "$root" "$file" >/dev/null
  echo "$file"
}

libraries_depend=$(shlibs_depends libkqlib0)
game_depends=$(shlibs_depends tidewick)
control libkqlib0 "$arch" same libs "$libraries_depend" \
  "KQLib 16-bit graphics and sound library" \
  "KQLib composes 240 x 320 pictures in 16-bit colour for stylus-screen games:" \
  "it loads images, palettes and JPEG pictures, blits them with colour keys," \
  "fades and shades them, shows them on the display and plays sounds." \
  "" \
  "This package holds the shared libraries: KQLib and the platform layer it" \
  "runs on (windows, timers, display, sound and files over SDL)."
control libkqlib-dev "$arch" same libdevel "libkqlib0 (= $version)" \
  "KQLib 16-bit graphics and sound library - development files" \
  "KQLib composes 240 x 320 pictures in 16-bit colour for stylus-screen games." \
  "" \
  "This package holds the headers (under /usr/include/kqlib), the pkg-config" \
  "file and the CMake package to build programs with KQLib, and its HTML" \
  "reference with a small example program."
control tidewick "$arch" "" games "$game_depends, tidewick-data (= $version)" \
  "calm freshwater fishing game for a small stylus screen" \
  "Choose one of four fishing spots and a time of day, pick a bait and a float," \
  "cast, strike when a fish bites and play it against the tension of the line" \
  "until it is landed. Catches earn points that pay for better bait; an outing" \
  "can be saved and resumed." \
  "" \
  "This package holds the game and kqconvert, which converts pictures and" \
  "sounds to the formats of its asset pack."
control tidewick-data all foreign games "" \
  "calm freshwater fishing game for a small stylus screen - data" \
  "Tidewick is a fishing game for a 240 x 320 stylus screen in 16-bit colour." \
  "" \
  "This package holds its asset pack (pictures, palettes and sounds) and icons."
