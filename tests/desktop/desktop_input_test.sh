#!/usr/bin/env bash
# The desktop build as a desktop player handles it, under Xvfb with real input
# and no window manager: a scale too large for the screen, the smallest size,
# minimising, the focus going to another window and a click bringing it back,
# Esc for the in-game menu, a drag released outside the window, F11; then the
# clock running on with --keep-running, and a start in full screen.
source "$(dirname "$0")/desktop_session.sh"
# WINE=1: the program runs under Wine, whose windows without a window manager
# carry no size hints and do not hear of an unmap from outside: those two
# checks are left out (the minimised pause is then not counted).
under_wine=${WINE:-0}

fail() { echo "$*"; exit 1; }
"$xwin" Decoy open &
pids+=($!)
decoy=$("$xwin" Decoy id)

# Scale 8 does not fit a 1024 x 768 screen: the largest that does (2) is used.
"$tidewick" --scale 8 --trace "$out/input-trace.txt" >"$out/input-stdout.txt" 2>&1 &
game=$!
pids+=($game)
"$xwin" Tidewick wait
id=$("$xwin" Tidewick id)
"$xwin" Tidewick shot "$out/input-start.png" >"$out/start.txt"
read -r size _ <"$out/start.txt"
[ "$size" = "480x640" ] || fail "the window is $size, not 480x640"
grep -q -- "--scale 8 does not fit the screen, using 2" "$out/input-stdout.txt" || fail "no line about the reduced scale"
[ "$under_wine" = 1 ] || [ "$("$xwin" Tidewick min-size)" = "240x320" ] || fail "the window may be made smaller than 240 x 320"
xdotool windowfocus --sync "$id"
sleep 5  # the title sequence

# Minimised (a window manager unmaps the window), then back: the clock stood still.
xdotool windowunmap --sync "$id"; sleep 2; xdotool windowmap --sync "$id"; sleep 0.5
xdotool windowfocus --sync "$id"; sleep 0.3
# Another window takes the focus; the click that brings the focus back lights
# "New outing", the second opens the map, the start button begins the outing.
xdotool windowfocus --sync "$decoy"; sleep 1.5
xdotool windowfocus "$id" mousemove --window "$id" 380 176 click 1; sleep 0.4
xdotool mousemove --window "$id" 380 176 click 1; sleep 2
xdotool mousemove --window "$id" 294 606 click 1; sleep 4

# Esc opens the in-game menu, and closes it again.
xdotool key Escape; sleep 1
"$xwin" Tidewick shot "$out/input-menu-open.png"
xdotool key Escape; sleep 1
"$xwin" Tidewick shot "$out/input-menu-closed.png"

# A cast charged on the water and released far outside the window still launches.
xdotool mousemove --window "$id" 240 400 mousedown 1; sleep 0.5
xdotool mousemove 5 5; sleep 0.3; xdotool mouseup 1; sleep 2
"$xwin" Tidewick shot "$out/input-cast.png"

# F11 without a window manager: the window covers the screen, and back.
xdotool key F11; sleep 1
"$xwin" Tidewick shot "$out/input-full.png" >"$out/full.txt"
read -r size colours _ <"$out/full.txt"
[ "$size" = "1024x768" ] && [ "$colours" -gt 8 ] || fail "full screen shows $size with $colours colours"
xdotool key F11; sleep 1
"$xwin" Tidewick shot "$out/input-windowed.png" >"$out/windowed.txt"
read -r size _ <"$out/windowed.txt"
[ "$size" = "480x640" ] || fail "back from full screen the window is $size"

"$xwin" Tidewick close
for _ in $(seq 100); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
wait $game || fail "the program did not end well"

trace=$out/input-trace.txt
# Away twice; each time the clock stood still (pause and resume at one time)
# and neither a frame nor a sound came meanwhile.
expected_pauses=2
[ "$under_wine" = 1 ] && expected_pauses=1
awk -v expected="$expected_pauses" '$2 == "pause" { away = 1; at = $1; pauses++; next }
     $2 == "resume" { away = 0; if ($1 != at) { print "the clock moved while away"; bad = 1 } next }
     away && ($2 == "present" || $2 == "sound") { print "a " $2 " while away"; bad = 1 }
     END { if (pauses != expected) { print pauses + 0 " pauses, not " expected; bad = 1 } exit bad }' "$trace" ||
  fail "the game did not stand still while the player was away"
# Four presses reached the game: the click that took the focus back was not lost.
[ "$(grep -c " pen-down " "$trace")" = 4 ] || fail "$(grep -c " pen-down " "$trace") pen-downs, not 4"
# The release outside the window came as a pen-up at the screen's corner, and the cast flew.
grep -q " pen-up 0 0$" "$trace" || fail "no pen-up clamped to the corner"
awk '$2 == "pen-up" && $3 == 0 && $4 == 0 { up = 1 } up && $2 == "sound" && $3 ~ /put.shw/ { cast = 1 }
     END { exit !cast }' "$trace" || fail "the cast released outside the window did not fly"
[ "$(grep -c " key 27$" "$trace")" = 2 ] || fail "Esc did not reach the program twice"

# Started full screen, and with --keep-running the clock runs on while the
# window is out of sight.
"$tidewick" --fullscreen --keep-running --trace "$out/running-trace.txt" >/dev/null 2>&1 &
game=$!
pids+=($game)
"$xwin" Tidewick wait
id=$("$xwin" Tidewick id)
sleep 1  # shown first at its windowed size
"$xwin" Tidewick shot "$out/input-started-full.png" >"$out/started-full.txt"
read -r size _ <"$out/started-full.txt"
[ "$size" = "1024x768" ] || fail "started full screen, the window is $size"
xdotool windowfocus --sync "$id"
xdotool windowunmap --sync "$id"; sleep 1
xdotool windowfocus --sync "$decoy"; sleep 1
xdotool windowmap --sync "$id"
"$xwin" Tidewick close
wait $game || true
! grep -q " pause$" "$out/running-trace.txt" || fail "--keep-running paused"
last=$(awk '$2 == "present" { t = $1 } END { print t + 0 }' "$out/running-trace.txt")
[ "$last" -gt 2500 ] || fail "with --keep-running the frames stopped at $last ms"
echo "desktop input test passed"
