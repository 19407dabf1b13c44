#!/usr/bin/env bash
# Runs every fuzz target of the fuzz build for SECONDS each, on a copy of its
# seed corpus (so findings never rewrite the committed one).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
out=build/fuzz
status=0
for target in $(find "$out" -maxdepth 2 -type f -name 'fuzz_*' -perm -u+x | sort); do
  name=$(basename "$target")
  # fuzz_<module>_<reader> keeps its seeds in fuzz/<folder>/corpus/<reader>.
  seeds=""
  key=${name#fuzz_}
  while [ -z "$seeds" ] && [ -n "$key" ]; do
    seeds=$(find fuzz -type d -path "*/corpus/$key" | head -n 1)
    [ "$key" = "${key#*_}" ] && break
    key=${key#*_}
  done
  work=$(mktemp -d)
  [ -n "$seeds" ] && cp -r "$seeds/." "$work/"
  echo "-- $name (${seconds}s, seeds: ${seeds:-none})"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" "$work" \
      >"$work/log" 2>&1; then
    tail -n 40 "$work/log"
    status=1
  else
    # The last status line shows the coverage reached: a low one means the code is not instrumented.
    grep -E ' cov: [0-9]+' "$work/log" | tail -n 1 || true
    grep -E 'stat::number_of_executed_units' "$work/log" || true
  fi
  rm -rf "$work"
done
exit $status
