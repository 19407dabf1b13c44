#!/usr/bin/env bash
# The desktop build's sound for real: with SDL's disk audio driver the title's
# sounds reach the output, and their level follows the volume setting.
set -euo pipefail
tidewick=$1
pcm_level=$2
pack=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Settings with brightness correction and volume on, volume level $1.
level_for() {
  local dir="$work/v$1"
  mkdir -p "$dir"
  ln -s "$pack"/*.sh? "$dir/"
  printf "\x01\x01\x00\x05\x00\x00\x00\x$(printf %02x "$1")\x00\x01\x00" >"$dir/Config.cfg"
  # SDL turns SIGTERM into a quit request: the program ends the orderly way.
  SDL_DISKAUDIOFILE="$dir/out.raw" timeout -s TERM 3 "$tidewick" --dir "$dir" >/dev/null 2>&1 || true
  "$pcm_level" "$dir/out.raw"
}

read -r loud_samples loud_peak < <(level_for 10)
read -r quiet_samples quiet_peak < <(level_for 2)
echo "volume 10: $loud_samples samples, peak $loud_peak; volume 2: $quiet_samples samples, peak $quiet_peak"
[ "$loud_peak" -gt 1000 ] || { echo "no sound reached the output"; exit 1; }
# Level 2 is a fifth of level 10.
[ $((quiet_peak * 100 / loud_peak)) -ge 15 ] && [ $((quiet_peak * 100 / loud_peak)) -le 25 ] ||
  { echo "the level does not follow the volume"; exit 1; }
echo "sound test passed"
