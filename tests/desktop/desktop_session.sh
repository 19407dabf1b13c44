# Sourced by the desktop tests with their arguments (the program, the X
# client, a folder for what they leave): a virtual X server for this shell,
# ended with it (and every process whose id joins `pids`), with SDL's sound
# going nowhere.
set -euo pipefail
tidewick=$1
xwin=$2
out=${3:-$(mktemp -d)}
mkdir -p "$out"

display_number=$((100 + RANDOM % 800))
Xvfb ":$display_number" -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp >/dev/null 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

export SDL_AUDIODRIVER=dummy
# Graphics drivers loaded and dropped by the window system leave allocations the
# leak checker cannot even name; the headless tests cover the game's own memory.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
