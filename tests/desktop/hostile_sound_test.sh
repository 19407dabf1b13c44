#!/usr/bin/env bash
# The desktop build against hostile title sounds: each is refused and the
# program runs on through the title until it is asked to quit.
set -euo pipefail
tidewick=$1
pack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16)); }
# A canonical header: RATE CHANNELS BITS DATA_BYTES; the samples follow as zeros.
wav() {
  local align=$(($2 * $3 / 8))
  printf RIFF; le32 $((36 + $4)); printf 'WAVEfmt '; le32 16; le16 1; le16 "$2"; le32 "$1"
  le32 $(($1 * align)); le16 "$align"; le16 "$3"; printf data; le32 "$4"
}

status=0
for case in "1 1 8 20000" "1 1 8 2000000" "8000 1 8 50000000"; do
  dir="$work/case"
  rm -rf "$dir" && mkdir -p "$dir"
  ln -s "$pack"/*.sh? "$dir/"
  rm "$dir/itrbk.shw"
  read -r rate channels bits bytes <<<"$case"
  wav "$rate" "$channels" "$bits" "$bytes" >"$dir/itrbk.shw"
  truncate -s $((44 + bytes)) "$dir/itrbk.shw"
  # Still running when the time is up (124) is the pass; SDL turns SIGTERM into a quit.
  run=0
  SDL_DISKAUDIOFILE="$dir/out.raw" timeout -s TERM 3 "$tidewick" --dir "$dir" >"$dir/log" 2>&1 || run=$?
  if [ "$run" -ne 124 ] || grep -q -e Sanitizer -e terminate "$dir/log"; then
    echo "itrbk.shw at $rate Hz with $bytes bytes: status $run"
    cat "$dir/log"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "hostile sound test passed"
exit $status
