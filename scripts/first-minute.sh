#!/usr/bin/env bash
# Strips of the first minute of an outing at each spot, at noon and at midnight
# with the time-of-day shading on: rest, charge, three cast frames, waiting,
# bite, fight and catch side by side, played headless on a built program.
#   scripts/first-minute.sh PROGRAM_DIR OUTPUT_DIR
set -euo pipefail
if [ $# -ne 2 ]; then
  sed -n '5p' "$0" | sed 's/^# *//' >&2
  exit 2
fi
cd "$(dirname "$0")/.."
out=$(realpath "$1")
mkdir -p "$2"
strips=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/strip"
# The first minute: the recorded catch of tests/compare/outing, replayed at each
# spot and hour. The outing starts at the same moment as in the recording, so
# the fish (drawn from a clock-seeded generator) and the pen's answers to it
# stay the same; shots are taken where the recording passes each stage.
catch=tests/compare/outing/1-catch-break-save.script
first_minute() {  # SPOT_X SPOT_Y HOUR_X HOUR_Y
  cat <<SCRIPT
wait 3400
tap 160 85
tap 160 85
wait 1080
tap $1 $2
tap $3 $4
tap 145 300
wait 950
shot 0-rest.png
wait 50
down 120 200
wait 700
shot 1-charge.png
wait 800
up 120 200
wait 100
shot 2-cast.png
wait 150
shot 3-cast.png
wait 250
shot 4-cast.png
wait 150
wait 3000
shot 5-waiting.png
wait 8300
shot 6-bite.png
SCRIPT
  # From the bite to the catch, the recording as it is.
  sed -n '/^shot nibble.png/,/^shot caught.png/p' "$catch" | sed '1d' |
    sed 's/^shot reeling.png/shot 7-fight.png/; s/^shot caught.png/shot 8-catch.png/'
}
# The settings first: the time-of-day shading on, as the spot shots have it.
sed -n '/^tap 145 269/q;p' tests/compare/spots/1-day-and-night.script >"$work/strip/0-shading.script"
printf 'tap 145 269\nwait 1300\nend\n' >>"$work/strip/0-shading.script"
spots=("41 85" "62 128" "205 189" "194 108")
for spot in 1 2 3 4; do
  for hour in day night; do
    [ "$hour" = day ] && at="170 300" || at="210 250"
    run=$work/strip-runs/$spot-$hour
    mkdir -p "$run/in"
    cp "$work/strip/0-shading.script" "$run/in/0-shading.script"
    # shellcheck disable=SC2086
    first_minute ${spots[$((spot - 1))]} $at >"$run/in/1-outing.script"
    scripts/run-scripts.sh "$out" "$run/out" "$run/in" >/dev/null
    pieces=()
    for shot in "$run"/out/in/[0-9]-*.png; do
      pngtopnm "$shot" >"${shot%.png}.ppm"
      pieces+=("${shot%.png}.ppm")
    done
    pnmcat -lr "${pieces[@]}" | pnmtopng >"$strips/first-minute-$spot-$hour.png"
  done
done
echo "$strips: first-minute strips written"
