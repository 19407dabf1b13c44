#!/usr/bin/env bash
# Closing the desktop window when catches since the last save would be lost
# asks first: Stay (Esc) keeps it running, Leave (Return) ends it. With
# nothing to lose it closes at once.
driver=$4
source "$(dirname "$0")/desktop_session.sh"
fail() { echo "$*"; exit 1; }
running() { kill -0 "$1" 2>/dev/null; }
# The question's window, by the title SDL gives it (as _NET_WM_NAME only, which
# xwin's lookup does not read); empty while there is none.
question() {
  for _ in $(seq 50); do
    xwininfo -name "Leave the outing?" -int 2>/dev/null | awk '/Window id:/ { print $4 }' | grep . && return
    sleep 0.1
  done
}

"$driver" 1 "$out/leave-trace.txt" >"$out/leave-stdout.txt" 2>&1 &
program=$!
pids+=($program)
"$xwin" Tidewick wait
sleep 0.5
"$xwin" Tidewick close
box=$(question)
[ -n "$box" ] || fail "no question on closing with a catch unsaved"
xdotool key --window "$box" Escape; sleep 1
running $program || fail "Stay ended the program"
"$xwin" Tidewick close
box=$(question)
[ -n "$box" ] || fail "no question the second time"
xdotool key --window "$box" Return
for _ in $(seq 50); do running $program || break; sleep 0.1; done
running $program && fail "Leave did not end the program"
wait $program
grep -q "^ended" "$out/leave-stdout.txt" || fail "the program did not end the orderly way"
grep -q " close stay" "$out/leave-trace.txt" || fail "the trace has no close stay"
grep -q " close leave" "$out/leave-trace.txt" || fail "the trace has no close leave"

"$driver" 0 "$out/leave-nothing-trace.txt" >"$out/leave-nothing-stdout.txt" 2>&1 &
program=$!
pids+=($program)
"$xwin" Tidewick wait
sleep 0.5
"$xwin" Tidewick close
for _ in $(seq 50); do running $program || break; sleep 0.1; done
running $program && fail "with nothing unsaved the window did not close at once"
wait $program
grep -q " close " "$out/leave-nothing-trace.txt" && fail "a question was asked with nothing unsaved"
echo "leave question test passed"
