#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for SECONDS each, on a copy of its
# seed corpus (so findings never rewrite the committed one). Targets run side
# by side, one per core, so the whole run costs SECONDS × targets / cores.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
out=build/fuzz
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fuzz_<module>_<reader> keeps its seeds in fuzz/<folder>/corpus/<reader>.
seeds_of() {
  local key=${1#fuzz_} seeds=""
  while [ -z "$seeds" ] && [ -n "$key" ]; do
    seeds=$(find fuzz -type d -path "*/corpus/$key" | head -n 1)
    [ "$key" = "${key#*_}" ] && break
    key=${key#*_}
  done
  echo "$seeds"
}

run_target() {
  local target=$1 name seeds dir
  name=$(basename "$target")
  seeds=$(seeds_of "$name")
  dir="$work/$name"
  mkdir -p "$dir/corpus"
  [ -n "$seeds" ] && cp -r "$seeds/." "$dir/corpus/"
  echo "-- $name (${seconds}s, seeds: ${seeds:-none})" >"$dir/summary"
  if "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" \
      >"$dir/log" 2>&1; then
    # The last status line shows the coverage reached: a low one means the code is not instrumented.
    { grep -E ' cov: [0-9]+' "$dir/log" | tail -n 1 || true
      grep -E 'stat::number_of_executed_units' "$dir/log" || true; } >>"$dir/summary"
  else
    tail -n 40 "$dir/log" >>"$dir/summary"
    touch "$dir/failed"
  fi
}

targets=$(find "$out" -maxdepth 2 -type f -name 'fuzz_*' -perm -u+x | sort)
for target in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
done
wait

status=0
for target in $targets; do
  name=$(basename "$target")
  cat "$work/$name/summary"
  [ -e "$work/$name/failed" ] && status=1
done
exit $status
