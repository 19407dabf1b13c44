#!/usr/bin/env bash
# Both ways the desktop presents, under Xvfb: the program's own scaling and
# SDL's renderer (OpenGL on a software rasteriser here). At every whole scale
# the window shows the headless program's frame, exactly on the program's own
# path and within one step a channel through OpenGL's rounding; a click lands
# on the game pixel under it. A window resized to another shape keeps the
# picture 3:4 with bars, by whole pixels or, with --sharp-fill, filling its
# height, and clicks still land on the right game pixel.
XVFB_SCREEN=1920x1200x24  # room for x3
source "$(dirname "$0")/desktop_session.sh"
fail() { echo "$*"; exit 1; }

# The main menu, which stands still once the title sequence is over.
printf 'wait 6000\nshot %s\nend\n' "$out/paths-menu.png" >"$out/paths-script.txt"
"$tidewick" --headless --script "$out/paths-script.txt" >/dev/null || fail "no headless screenshot"

# Starts the game and waits for its menu; sets `game` and `id`.
start() {
  "$tidewick" "$@" >"$out/paths-stdout.txt" 2>&1 &
  game=$!
  pids+=($game)
  "$xwin" Tidewick wait
  id=$("$xwin" Tidewick id)
  sleep 6
}
stop() {
  "$xwin" Tidewick close
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  wait "$game" || fail "the game did not end cleanly"
}
# Clicks window pixel (x, y), expecting it on display pixel `want`; the trace
# is written whole at the end, so `landed` checks every click of a run then.
taps=()
tap() {
  xdotool mousemove --window "$id" "$1" "$2" mousedown 1 mouseup 1; sleep 0.4
  taps+=("$3")
}
landed() {
  local got want
  got=$(awk '$2 == "pen-down" { print $3 " " $4 }' "$1" | paste -sd,)
  want=$(IFS=,; echo "${taps[*]}")
  taps=()
  [ "$got" = "$want" ] || fail "$1: clicks landed on $got, not $want"
}

for renderer in software gpu; do
  tolerance=$([ $renderer = software ] && echo 0 || echo 1)
  for scale in 1 2 3; do
    trace="$out/paths-$renderer-$scale.txt"
    start --renderer $renderer --scale $scale --trace "$trace"
    "$xwin" Tidewick same "$out/paths-menu.png" $tolerance || fail "$renderer x$scale does not show the frame"
    # The centre of display pixel (190, 88), "New outing", and the corner pixels.
    tap $((190 * scale + scale / 2)) $((88 * scale + scale / 2)) "190 88"
    tap 0 0 "0 0"
    tap $((240 * scale - 1)) $((320 * scale - 1)) "239 319"
    stop
    grep -q " renderer $renderer" "$trace" || fail "--renderer $renderer: $(grep -m1 ' renderer ' "$trace")"
    landed "$trace"
  done
done

# 700 x 520: by whole pixels the picture stays 1 x (240 x 320) in the middle;
# sharp, it is 390 x 520 at x 155.
for fill in integer-scale sharp-fill; do
  for renderer in software gpu; do
    trace="$out/paths-resized-$fill-$renderer.txt"
    start --renderer $renderer --scale 2 --$fill --trace "$trace"
    xdotool windowsize --sync "$id" 700 520; sleep 1
    "$xwin" Tidewick shot "$out/paths-resized-$fill-$renderer.png" >/dev/null
    if [ $fill = integer-scale ]; then
      "$xwin" Tidewick same "$out/paths-menu.png" $([ $renderer = software ] && echo 0 || echo 1) ||
        fail "$renderer: the resized window does not show the frame whole, in the middle"
      tap $((230 + 190)) $((100 + 88)) "190 88"
      tap 229 300 "0 200"  # on the bar left of the picture: the pen at the edge
    else
      tap $((155 + 190 * 390 / 240 + 1)) $((88 * 520 / 320 + 1)) "190 88"
      tap $((155 + 389)) 519 "239 319"
    fi
    stop
    landed "$trace"
  done
done
echo "desktop paths test passed"
