#!/usr/bin/env bash
# The real program in a window on $DISPLAY, driven as a player would: "New
# outing" twice in the main menu, the map's start button, then an idle outing
# for SECONDS; with "fight", a cast, a strike on the bite and the fish played
# (the rod held up) for SECONDS more. Prints what presented the frames, the
# share of one core the process used in each part (its own CPU time, every
# thread, over the real time, from /proc) and its resident memory:
#   desktop_load.sh TIDEWICK XWIN DIR RENDERER SCALE SECONDS [fight]
# Exits with 1 when the program could not be driven there.
set -euo pipefail
tidewick=$1
xwin=$2
out=$3
renderer=$4
scale=$5
seconds=$6
fight=${7:-}
mkdir -p "$out"
trace=$out/trace.txt
fail() { echo "desktop_load: $*" >&2; exit 1; }

# The bite is seen in the trace as it happens: written to a terminal, the
# trace goes out line by line. Its cost, a checksum of each frame, is small
# against a present (play_bench's headless/1 against headless/0).
script -qfec "exec '$tidewick' --scale $scale --renderer $renderer --trace /dev/stdout" /dev/null \
  </dev/null >"$trace" 2>&1 &
session=$!
trap 'kill "$session" 2>/dev/null || true' EXIT
"$xwin" Tidewick wait || fail "no window"
game=$(pgrep -P "$session" | head -n1)
[ -n "$game" ] || fail "the program is not running"
# Ended before the next run looks for its window by the same name.
end_game() {
  kill "$game" 2>/dev/null || true
  for _ in $(seq 50); do [ -e "/proc/$game" ] || break; sleep 0.1; done
  kill "$session" 2>/dev/null || true
  wait "$session" 2>/dev/null || true
}
trap end_game EXIT
id=$("$xwin" Tidewick id)

at() { echo "$(($1 * scale)) $(($2 * scale))"; }
click() { xdotool mousemove --window "$id" $(at "$1" "$2") click 1; }
press() { xdotool mousemove --window "$id" $(at "$1" "$2") mousedown 1; }
drag() { xdotool mousemove --window "$id" $(at "$1" "$2"); }
release() { xdotool mouseup 1; }

# The process's CPU time in nanoseconds, two ways: every live thread's, to
# the nanosecond, and the kernel's count for the process in clock ticks,
# which keeps the time of threads that ended. The larger is taken.
ticks_per_second=$(getconf CLK_TCK)
cpu_ns() {
  cat "/proc/$game"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f", s }'
  awk -v hz="$ticks_per_second" '{ printf " %.0f\n", ($14 + $15) * 1e9 / hz }' "/proc/$game/stat"
}
now_ns() { date +%s%N; }
# Share of one core over `seconds` from now.
measure() {
  local before after t0 t1
  before=$(cpu_ns); t0=$(now_ns)
  sleep "$seconds"
  after=$(cpu_ns); t1=$(now_ns)
  echo "$before $after" | awk -v ns="$((t1 - t0))" '{
    threads = $3 - $1; process = $4 - $2
    printf "%.2f", 100 * (threads > process ? threads : process) / ns }'
}
presents() { grep -c ' present ' "$trace" || true; }
sounds_since() { awk -v from="$1" '$2 == "present" { n++ } n >= from && $2 == "sound" { print $3 }' "$trace"; }

sleep 5  # the title sequence
click 190 88; sleep 0.4; click 190 88; sleep 2
click 147 303; sleep 4
grep -q ' renderer ' "$trace" || fail "no renderer in the trace"
presented=$(awk '$2 == "renderer" { $1 = $2 = ""; sub(/^ +/, ""); print; exit }' "$trace")
# An outing's frames come every 50 ms; the menu's do not.
before=$(presents); sleep 1
[ $(($(presents) - before)) -ge 15 ] || fail "no outing runs after the menu's taps"
echo "presented=$presented"
echo "idle=$(measure)"
echo "rss_mb=$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status")"
[ "$fight" = fight ] || exit 0

# Casting: a press held a second on the water, released. Then the pen rests
# on the water; the bite comes 29 ticks after the last nibble's sound, which
# follows the one before it by 90 ticks (a fish that gives only one comes
# before it can be told and is let go). Striking is lifting the rod: the pen
# drawn up, held there, keeps the fish on without landing it.
hooked=""
for attempt in 1 2 3 4 5 6; do
  press 120 200; sleep 1; release; sleep 2.5
  press 120 240
  from=$(presents)
  deadline=$((from + 1400))  # 70 s of ticks for one fish
  strike=""
  while [ "$(presents)" -lt $deadline ]; do
    read -r n last previous < <(awk -v from="$from" '$2 == "present" { n++ }
      n >= from && $2 == "sound" && $3 ~ /eh\.shw$/ { previous = last; last = n + 1 }
      END { print n + 0, last + 0, previous + 0 }' "$trace")
    if [ "$last" -gt 0 ] && [ $((last - previous)) -ge 88 ] && [ $((last - previous)) -le 92 ]; then
      if [ "$n" -ge $((last + 31)) ]; then strike=$n; break; fi
    elif [ "$last" -gt 0 ] && [ "$n" -gt $((last + 95)) ]; then
      break  # that nibble was the last: the bite came and went
    fi
    sleep 0.04
  done
  if [ -n "$strike" ]; then
    drag 120 200; sleep 1
    if ! sounds_since "$strike" | grep -qE '(brk|fail|success)\.shw$'; then hooked=$strike; break; fi
    fail "the strike did not hold the fish"
  fi
  # Reeled in by pulling towards the bank, then cast again.
  drag 120 300; sleep 0.5; release; sleep 1
done
[ -n "$hooked" ] || fail "no bite struck in $attempt casts"
echo "fight=$(measure)"
sounds_since "$hooked" | grep -qE '(brk|fail|success)\.shw$' && fail "the fight ended before its time was up"
# Let go, a hooked fish breaks the line within seconds: the proof it was on.
release
for _ in $(seq 100); do
  sounds_since "$hooked" | grep -qE '(brk|success)\.shw$' && exit 0
  sleep 0.1
done
fail "no fish was on the line"
