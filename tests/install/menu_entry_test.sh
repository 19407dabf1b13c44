#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the game the way a
# desktop's menu does, by the Exec line of the installed desktop entry, under
# a virtual X server: its window appears, and closing it ends the program.
set -euo pipefail
build=$1
xwin=$2

work=$(mktemp -d)
xvfb=
game=
cleanup() {
  [ -z "$game" ] || kill "$game" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ ! -s "$work/output.txt" ] || cat "$work/output.txt" >&2; exit 1; }

# What a player installs: the game, the libraries and the data, no development files.
for component in game libraries data; do
  cmake --install "$build" --prefix "$work/tree" --component "$component" >/dev/null
done
[ ! -e "$work/tree/include" ] || fail "the player's components install headers"
chmod -R a-w "$work/tree"
entry=$work/tree/share/applications/org.tidewick.tidewick.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$exec_line" ] || fail "the desktop entry has no Exec line"
# No field codes are passed: the menu starts the game without files.
read -ra command <<<"${exec_line//%[fFuUik]/}"

display_number=$((100 + RANDOM % 800))
Xvfb ":$display_number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The menu finds the program on the PATH, as a desktop session's has the games folder.
mkdir -p "$work/home" "$work/elsewhere"
(cd "$work/elsewhere" &&
 exec env PATH="$work/tree/games:$work/tree/bin:$PATH" HOME="$work/home" XDG_DATA_HOME="$work/home/data" \
   "${command[@]}") >"$work/output.txt" 2>&1 &
game=$!

"$xwin" Tidewick wait || fail "no window named Tidewick appeared"
sleep 1
"$xwin" Tidewick close
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the program did not end when its window was closed"
status=0
wait "$game" || status=$?
game=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "the menu entry's '$exec_line' opened the game's window"
