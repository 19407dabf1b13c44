#!/usr/bin/env bash
# KQLib's speed goals as one table: every row measured on every vector unit
# this processor has (each forced through KQLIB_SIMD), as ratios against the
# peer doing the same work in the same process; then what the game costs in a
# window under a virtual X server (bench/play/desktop_table.sh, about four
# minutes). Builds the default preset and the asset pack first. Exits with 1
# when a result is wrong or a goal missed.
#   scripts/bench.sh            (BENCH_BUILD=DIR uses another build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build/default}
if [ "$build" = build/default ]; then
  cmake --preset default >/dev/null
fi
cmake --build "$build" --target kqlib_bench asset_pack tidewick >/dev/null
# The X client the desktop table drives the window with exists where Xvfb and xdotool do.
cmake --build "$build" --target xwin >/dev/null 2>&1 || true
bench="$build/out/kqlib_bench"

model=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
flags=$(grep -m1 '^flags' /proc/cpuinfo | tr ' ' '\n' | grep -E '^(sse2|avx2|avx512(f|bw|vl))$' | tr '\n' ' ')
echo "Machine: $model; $(nproc) threads; vector units: ${flags% }"
echo

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
units=$("$bench" --units)
runs=3  # each cell is the median of three runs, as other work on the machine comes and goes
status=0
for unit in $units; do
  for run in $(seq $runs); do
    KQLIB_SIMD=$unit "$bench" --pack "$build/out" >"$work/$unit.$run" || status=1
    used=$(sed -n 's/^unit\t//p' "$work/$unit.$run")
    [ "$used" = "$unit" ] || { echo "asked for $unit, the library used $used" >&2; status=1; }
  done
  # The median run of each row, by its ratio.
  cat "$work/$unit".* | awk -F'\t' 'NR > 1 && $1 != "unit"' | sort -t$'\t' -k1,1 -k5,5g |
    awk -F'\t' -v runs=$runs '{ seen[$1]++; if (seen[$1] == int((runs + 1) / 2)) print }' >"$work/$unit.median"
  sed -n '2,$p' "$work/$unit.1" | cut -f1 >"$work/order"
done

# One column per unit: the ratio, marked when its goal is missed or its result
# wrong. The goals are the vector units' (each unit's own where they differ);
# the portable loops are shown for reference.
awk -F'\t' -v units="$units" '
  BEGIN { n = split(units, unit, "\n") }
  FILENAME ~ /order$/ { order[++rows] = $1; next }
  FNR == 1 { file++ }
  {
    if (unit[file] != "portable") goal[$1, file] = $2
    cell = $5
    if ($6 == "MISSED" && unit[file] != "portable") cell = "**" $5 "** (missed)"
    if ($6 != "met" && $6 != "MISSED" && $6 != "-") cell = $6
    value[$1, file] = cell
  }
  # One goal when the units share it, else each unit with its own.
  function GoalText(row,    u, first, same, text) {
    same = 1; first = ""; text = ""
    for (u = 1; u <= n; u++) {
      if (!((row, u) in goal)) continue
      if (first == "") first = goal[row, u]
      else if (goal[row, u] != first) same = 0
      text = text (text == "" ? "" : "; ") unit[u] " " (goal[row, u] == "" ? "-" : goal[row, u] " x")
    }
    if (same) return first == "" ? "-" : first " x"
    return text
  }
  END {
    header = "| what (240 x 320) | goal |"; rule = "|---|---|"
    for (u = 1; u <= n; u++) { header = header " " unit[u] " |"; rule = rule "---|" }
    print header; print rule
    for (r = 1; r <= rows; r++) {
      line = "| " order[r] " | " GoalText(order[r]) " |"
      for (u = 1; u <= n; u++) line = line " " value[order[r], u] " |"
      print line
    }
  }' "$work/order" $(for unit in $units; do echo "$work/$unit.median"; done)

if grep -qE $'\t(WRONG RESULT|NO PACK.*)$' "$work"/*.[0-9]; then status=1; fi
missed=$(cd "$work" && grep -lE $'\tMISSED$' ./*.median | grep -v '^./portable' || true)
if [ -n "$missed" ]; then status=1; fi

echo
bench/play/desktop_table.sh "$build" || status=1
exit $status
