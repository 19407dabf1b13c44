#!/usr/bin/env bash
# Installs the build the way a packager would, into a temporary prefix or as an
# unpacked .deb, then plays the installed program from elsewhere: an option
# changed and an outing saved, then a second run that resumes it. The tree is
# read-only for the runs and is moved once, so it must find its libraries by
# itself.
set -euo pipefail
how=$1      # prefix | deb
build=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

case $how in
  prefix)
    cmake --install "$build" --prefix "$work/tree" >/dev/null
    prefix=$work/tree
    ;;
  deb)
    (cd "$build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
    deb=$(ls "$work"/deb/tidewick_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    for library in libsdl2 libjpeg libpng libdeflate0 libc6; do
      [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
    done
    # What is left, and why: the programs live in bin/ rather than games/, so
    # that one layout serves both cmake --install and the package; CPack writes
    # ldconfig calls of its own beside the trigger; KQLib and the platform
    # library ship inside the game's package, not as packages of their own.
    lint=$(lintian --fail-on error,warning \
      --suppress-tags package-section-games-but-contains-no-game,maintscript-calls-ldconfig,package-name-doesnt-match-sonames \
      "$work"/deb/*.deb 2>&1) || fail "lintian has more to say about the packages: $lint"
    dpkg-deb -x "$deb" "$work/tree"
    prefix=$work/tree/usr
    ;;
  *) fail "usage: $0 prefix|deb BUILD_DIR VERSION" ;;
esac

for program in tidewick kqconvert; do
  runpath=$(readelf -d "$prefix/bin/$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
  [[ $runpath == '$ORIGIN/../'* && -f ${runpath/'$ORIGIN'/$prefix/bin}/libkqlib.so.0 ]] ||
    fail "$program has RUNPATH '$runpath', which does not lead to the installed libraries"
done
for entry in share/tidewick/palette.shp share/applications/org.tidewick.tidewick.desktop \
             share/metainfo/org.tidewick.tidewick.metainfo.xml share/man/man6/tidewick.6.gz \
             share/man/man1/kqconvert.1.gz share/doc/tidewick/copyright \
             share/icons/hicolor/48x48/apps/tidewick.png share/icons/hicolor/scalable/apps/tidewick.svg; do
  [ -f "$prefix/$entry" ] || fail "$entry is not installed"
done

# A moved tree still runs: nothing in it points at where it was installed.
mv "$work/tree" "$work/moved"
prefix=$work/moved${prefix#"$work/tree"}
for program in tidewick kqconvert; do
  [ "$("$prefix/bin/$program" --version)" = "$program $version" ] || fail "$program --version"
done

cp -r "$prefix/share/tidewick" "$work/writable"
mkdir -p "$work/home/.local/share" "$work/elsewhere"
# Root writes through the modes; the checksums catch a write either way.
before=$(cd "$work/moved" && find . -type f -exec md5sum {} + | sort)
chmod -R a-w "$work/moved"

play() {
  (cd "$work/elsewhere" &&
   HOME=$work/home XDG_DATA_HOME=$work/home/.local/share \
     "$prefix/bin/tidewick" --headless --dir "$work/writable" --script "$here/$1" --trace "$work/$1.trace")
}
volumes() { awk '$2 == "volume" { print $3 }' "$1"; }

play change_option_and_save.script || fail "the first run ended with status $?"
[ -f "$work/writable/savedata.dat" ] || fail "no savedata.dat after saving"
grep -q ' timer #0 99 ' "$work/change_option_and_save.script.trace" || fail "the first run started no outing"
changed=$(volumes "$work/change_option_and_save.script.trace" | tail -1)
[ "$changed" != "$(volumes "$work/change_option_and_save.script.trace" | head -1)" ] || fail "the volume did not change"

play resume.script || fail "the second run ended with status $?"
trace=$work/resume.script.trace
[ "$(volumes "$trace" | head -1)" = "$changed" ] || fail "the second run did not start with the changed volume"
grep -q ' read savedata.dat$' "$trace" || fail "the second run did not read the save"
grep -q ' timer #0 99 ' "$trace" || fail "the second run did not resume the outing"

chmod -R u+w "$work/moved"
[ "$(cd "$work/moved" && find . -type f -exec md5sum {} + | sort)" = "$before" ] || fail "the installed tree changed"
stray=$(find "$work/home" "$work/elsewhere" -type f)
[ -z "$stray" ] || fail "files written outside the --dir folder: $stray"
echo "installed tree ($how) plays, saves and resumes"
