#!/usr/bin/env bash
# Plays the program the ways a player gets it, from another working directory,
# with HOME and XDG_DATA_HOME in a temporary folder: an option changed and an
# outing saved, then a second run that resumes it.
#   prefix, deb  installed (into a prefix, or as the unpacked .deb), read-only
#                and moved once: the files go to the per-user folder, under
#                each spelling of XDG_DATA_HOME
#   portable     a copy of the build's program, libraries and pack: the files
#                go beside the program
#   dir          installed, with --dir: the files go to that folder
set -euo pipefail
how=$1      # prefix | deb | portable | dir
build=$2
version=$3
out=$4      # the build's program folder, the pack beside it
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
cleanup() { chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

arch=$(dpkg --print-architecture)

# lint_packages DEB...: lintian --pedantic finds no error and no warning, and
# nothing but these, each named with why it stays:
#   hardening-no-bindnow, hardening-no-fortify-functions  the test packs the
#     ci build; a distribution build configures with dpkg-buildflags (README)
#   no-symbols-control-file  a C++ library's symbols file tracks mangled names
#     per compiler version; shlibs with (>= version) is what it depends on
#   image-file-has-unexpected-name  the pack's .shj pictures are JPEG files;
#     the game names them so
lint_packages() {
  local allowed='^(hardening-no-bindnow|hardening-no-fortify-functions|no-symbols-control-file|image-file-has-unexpected-name)$'
  # Lintian leaves its scratch files behind in TMPDIR: give it the test's own.
  TMPDIR=$work lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning \
    "$@" >"$work/lintian.txt" 2>&1 || fail "lintian reports errors or warnings: $(cat "$work/lintian.txt")"
  local unexpected
  unexpected=$(grep -E '^[EWIPX]: ' "$work/lintian.txt" | awk '{print $3}' | sort -u | grep -vE "$allowed" || true)
  [ -z "$unexpected" ] || fail "lintian has more to say about the packages: $(grep -wF "$unexpected" "$work/lintian.txt")"
}

install_tree() {
  case $1 in
    prefix)
      cmake --install "$build" --prefix "$work/tree" >/dev/null
      prefix=$work/tree
      ;;
    deb)
      "$here/../../packaging/make-debs.sh" "$build" "$work/deb" >"$work/debs.log" 2>&1 ||
        { cat "$work/debs.log"; fail "make-debs"; }
      local package
      for package in libkqlib0_*_$arch libkqlib-dev_*_$arch tidewick_*_$arch tidewick-data_*_all; do
        [ -f "$(echo "$work"/deb/$package.deb)" ] || fail "no package $package.deb"
      done
      depends=$(dpkg-deb -f "$work"/deb/tidewick_*.deb Depends)
      for library in libkqlib0 tidewick-data libjpeg libpng libc6; do
        [[ $depends == *"$library"* ]] || fail "the game does not depend on $library: $depends"
      done
      [ "$(dpkg-deb -f "$work"/deb/libkqlib-dev_*.deb Depends)" = "libkqlib0 (= $version)" ] ||
        fail "libkqlib-dev depends on more than libkqlib0: $(dpkg-deb -f "$work"/deb/libkqlib-dev_*.deb Depends)"
      lint_packages "$work"/deb/*.deb
      for package in "$work"/deb/*.deb; do dpkg-deb -x "$package" "$work/tree"; done
      prefix=$work/tree/usr
      ;;
  esac
  for program in games/tidewick games/kqconvert; do
    runpath=$(readelf -d "$prefix/$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
    [[ $runpath == '$ORIGIN/../'* && -f ${runpath/'$ORIGIN'/$prefix/${program%/*}}/libkqlib.so.0 ]] ||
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
  tree=$work/moved
  [ "$("$prefix/games/tidewick" --version)" = "tidewick $version" ] || fail "tidewick --version"
  [ "$("$prefix/games/kqconvert" --version)" = "kqconvert $version" ] || fail "kqconvert --version"
  tidewick=$prefix/games/tidewick
}

# Root writes through the modes; the checksums catch a write either way.
checksums() { (cd "$1" && find . -type f ! -name Config.cfg ! -name savedata.dat ! -name tidewick.lock -exec md5sum {} + | sort); }
volumes() { awk '$2 == "volume" { print $3 }' "$1"; }

# play SCRIPT: one run from elsewhere, with $environment and $arguments.
play() {
  (cd "$work/elsewhere" &&
   env "${environment[@]}" HOME="$work/home" \
     "$tidewick" --headless "${arguments[@]}" --script "$here/$1" --trace "$work/$1.trace") ||
    fail "the run of $1 ended with status $?"
}
fresh_home() {
  rm -rf "$work/home" "$work/elsewhere" "$work"/*.trace
  mkdir -p "$work/home" "$work/elsewhere"
}
files_written_since() { comm -13 <(echo "$1") <(find "$work" -type f ! -name '*.trace' | sort) | tr '\n' ' '; }

# plays_and_resumes FOLDER ENV... -- ARGS...: both runs, and the files in FOLDER alone.
plays_and_resumes() {
  local expected=$1
  shift
  environment=()
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  arguments=("$@")
  fresh_home
  local files_before
  files_before=$(find "$work" -type f | sort)
  play change_option_and_save.script
  local first=$work/change_option_and_save.script.trace
  for file in Config.cfg savedata.dat; do
    [ -f "$expected/$file" ] || fail "no $file in $expected after the first run"
  done
  grep -q ' timer #0 99 ' "$first" || fail "the first run started no outing"
  local changed
  changed=$(volumes "$first" | tail -1)
  [ "$changed" != "$(volumes "$first" | head -1)" ] || fail "the volume did not change"

  play resume.script
  local second=$work/resume.script.trace
  [ "$(volumes "$second" | head -1)" = "$changed" ] || fail "the second run did not start with the changed volume"
  grep -q ' read savedata.dat$' "$second" || fail "the second run did not read the save"
  grep -q ' timer #0 99 ' "$second" || fail "the second run did not resume the outing"

  local written
  written=$(files_written_since "$files_before")
  # The lock file is made (empty) where the files are kept, and nowhere else.
  [ "$written" = "$expected/Config.cfg $expected/savedata.dat $expected/tidewick.lock " ] ||
    fail "the runs wrote $written, not Config.cfg, savedata.dat and tidewick.lock in $expected"
}

case $how in
  prefix|deb)
    install_tree "$how"
    before=$(checksums "$tree")
    chmod -R a-w "$tree"
    user=$work/home/.local/share/tidewick
    plays_and_resumes "$work/xdg/tidewick" XDG_DATA_HOME="$work/xdg" --
    rm -rf "$work/xdg"
    # A base folder named in Latin-1, not UTF-8, is the folder used.
    latin1=$work/$'caf\xe9'
    plays_and_resumes "$latin1/tidewick" XDG_DATA_HOME="$latin1" --
    rm -rf "$latin1"
    # An unset, empty or relative XDG_DATA_HOME means ~/.local/share.
    plays_and_resumes "$user" -u XDG_DATA_HOME --
    for folder in "$work/home/.local" "$work/home/.local/share" "$user"; do
      [ "$(stat -c %a "$folder")" = 700 ] || fail "$folder was made with mode $(stat -c %a "$folder"), not 700"
    done
    plays_and_resumes "$user" XDG_DATA_HOME= --
    plays_and_resumes "$user" XDG_DATA_HOME=xdg --
    # A per-user folder that cannot be made (a file in its way) takes nothing,
    # and nothing goes anywhere else instead.
    fresh_home
    touch "$work/home/.local"
    files_before=$(find "$work" -type f | sort)
    environment=(-u XDG_DATA_HOME) arguments=()
    play change_option_and_save.script
    [ -z "$(files_written_since "$files_before")" ] ||
      fail "with no per-user folder the run wrote $(files_written_since "$files_before")"
    chmod -R u+w "$tree"
    [ "$(checksums "$tree")" = "$before" ] || fail "the installed tree changed"
    ;;
  portable)
    mkdir "$work/copy"
    cp "$out"/tidewick "$out"/lib*.so* "$out"/*.sh[kjpw] "$work/copy/"
    tidewick=$work/copy/tidewick
    before=$(checksums "$work/copy")
    plays_and_resumes "$work/copy" XDG_DATA_HOME="$work/xdg" --
    [ ! -e "$work/xdg" ] || fail "the portable copy wrote to the per-user folder"
    [ "$(checksums "$work/copy")" = "$before" ] || fail "the portable copy's files changed"
    ;;
  dir)
    install_tree prefix
    before=$(checksums "$tree")
    chmod -R a-w "$tree"
    cp -r "$prefix/share/tidewick" "$work/writable"
    chmod -R u+w "$work/writable"
    plays_and_resumes "$work/writable" XDG_DATA_HOME="$work/xdg" -- --dir "$work/writable"
    [ ! -e "$work/xdg" ] || fail "a run with --dir wrote to the per-user folder"
    chmod -R u+w "$tree"
    [ "$(checksums "$tree")" = "$before" ] || fail "the installed tree changed"
    ;;
  *) fail "usage: $0 prefix|deb|portable|dir BUILD_DIR VERSION PROGRAM_DIR" ;;
esac
echo "the $how program plays, saves and resumes"
