#!/usr/bin/env bash
# What the desktop program costs in a window, as a table in the style of
# KQLib's: the share of one core of an idle outing and of a fight at x3 (20 s
# each), the idle outing's CPU at x3 over x1, and the resident memory, on the
# program's own present path and on the default one. Under a virtual X server
# (Xvfb, no graphics processor), so the default is whatever it picks there.
# The goals hold where the program presents by itself.
#   desktop_table.sh BUILD_DIR     (built: tidewick, xwin, asset_pack)
# Exits with 1 when a goal is missed or the program could not be driven.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
tidewick=$build/out/tidewick
xwin=$build/out/xwin
seconds=${DESKTOP_BENCH_SECONDS:-20}
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "desktop: not measured, $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done
[ -x "$xwin" ] || { echo "desktop: not measured, $xwin is not built"; exit 1; }

work=$(mktemp -d)
display_number=$((100 + RANDOM % 800))
# Tall enough for the window at x3 (720 x 960).
Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=":$display_number" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

status=0
paths="software auto"
for renderer in $paths; do
  "$here/desktop_load.sh" "$tidewick" "$xwin" "$work/$renderer.3" "$renderer" 3 "$seconds" fight \
    >"$work/$renderer.3.txt" || status=1
  "$here/desktop_load.sh" "$tidewick" "$xwin" "$work/$renderer.1" "$renderer" 1 "$seconds" \
    >"$work/$renderer.1.txt" || status=1
done

value() { sed -n "s/^$2=//p" "$work/$1.txt"; }
# A cell: the figure, marked when it misses its goal on the program's own path.
cell() {
  local figure=$1 goal=$2 own=$3
  if [ -z "$figure" ]; then echo "not measured"; return; fi
  if [ "$own" = yes ] && awk -v f="$figure" -v g="$goal" 'BEGIN { exit !(f > g) }'; then
    echo "**$figure** (missed)"
    return 1
  fi
  echo "$figure"
}
header="| desktop under Xvfb (x3, ${seconds} s) | goal |"; rule="|---|---|"
for renderer in $paths; do
  header="$header ${renderer/auto/default} |"; rule="$rule---|"
done
echo "$header"; echo "$rule"
rows=("presented by|-" "idle outing, % of one core|1.0" "fight, % of one core|1.2"
  "idle CPU at x3 / at x1|1.5" "resident memory, MB|40")
for row in "${rows[@]}"; do
  what=${row%|*}; goal=${row#*|}
  unit=""
  case $what in *%*) unit=" %" ;; *MB) unit=" MB" ;; *x1) unit=" x" ;; esac
  line="| $what | $([ "$goal" = - ] && echo - || echo "$goal$unit") |"
  for renderer in $paths; do
    presented=$(value "$renderer.3" presented)
    own=no; [ "${presented%% *}" = software ] && own=yes
    idle3=$(value "$renderer.3" idle); idle1=$(value "$renderer.1" idle)
    case $what in
      presented*) figure=${presented:-not measured} ;;
      idle\ outing*) figure=$idle3 ;;
      fight*) figure=$(value "$renderer.3" fight) ;;
      idle\ CPU*) figure=$([ -n "$idle3" ] && [ -n "$idle1" ] &&
        awk -v a="$idle3" -v b="$idle1" 'BEGIN { if (b > 0) printf "%.2f", a / b }') || figure="" ;;
      resident*) figure=$(value "$renderer.3" rss_mb) ;;
    esac
    if [ "$goal" = - ]; then text=$figure; else text=$(cell "$figure" "$goal" "$own") || status=1; fi
    line="$line $text |"
  done
  echo "$line"
done
exit $status
