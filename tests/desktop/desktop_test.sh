#!/usr/bin/env bash
# Starts the real desktop build under Xvfb, checks a screenshot of its window,
# clicks through the main menu, and ends it by closing the window.
source "$(dirname "$0")/desktop_session.sh"

"$tidewick" --scale 2 --trace "$out/desktop-trace.txt" >"$out/stdout.txt" 2>&1 &
game=$!

"$xwin" Tidewick wait
id=$("$xwin" Tidewick id)
click() { xdotool mousemove --window "$id" "$(($1 * 2))" "$(($2 * 2))" click 1; }

sleep 5  # the title sequence
"$xwin" Tidewick shot "$out/desktop-menu.png" | tee "$out/menu.txt"
read -r size colours _ <"$out/menu.txt"
[ "$size" = "480x640" ] || { echo "window is $size, not 480x640"; exit 1; }
[ "$colours" -gt 8 ] || { echo "the menu shows only $colours colours"; exit 1; }

# "New outing": the first tap lights it, the second opens the map; the start
# button begins the outing; a press held on the water charges a cast.
click 190 88; sleep 0.4; click 190 88; sleep 2
"$xwin" Tidewick shot "$out/desktop-map.png"
click 147 303; sleep 4
"$xwin" Tidewick shot "$out/desktop-outing.png"
xdotool mousemove --window "$id" 240 400 mousedown 1; sleep 1; xdotool mouseup 1; sleep 2
"$xwin" Tidewick shot "$out/desktop-cast.png" | tee "$out/cast.txt"
read -r _ colours _ <"$out/cast.txt"
[ "$colours" -gt 8 ] || { echo "the outing shows only $colours colours"; exit 1; }

"$xwin" Tidewick close
for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then
  echo "the program did not end when its window was closed"
  kill $game
  exit 1
fi
wait $game

# The same inputs headless give the same frames: the menu before the first tap,
# and the menu with the entry lit after it.
printf 'wait 6000\ntap 190 88\nwait 400\ntap 190 88\nwait 2000\n' >"$out/script.txt"
"$tidewick" --headless --script "$out/script.txt" --trace "$out/headless-trace.txt"
frames_around_first_tap() {
  awk '$2 == "present" { last = $3 } $2 == "pen-down" && !seen { print last; seen = 1; getline_after = 1; next }
       getline_after && $2 == "present" { print $3; exit }' "$1"
}
desktop_frames=$(frames_around_first_tap "$out/desktop-trace.txt")
headless_frames=$(frames_around_first_tap "$out/headless-trace.txt")
echo "desktop frames: $desktop_frames / headless frames: $headless_frames" | tr '\n' ' '; echo
[ -n "$desktop_frames" ] && [ "$desktop_frames" = "$headless_frames" ] ||
  { echo "the desktop showed other frames than the headless run"; exit 1; }
grep -q "display close" "$out/desktop-trace.txt" || { echo "the display was not closed"; exit 1; }
echo "desktop test passed"
