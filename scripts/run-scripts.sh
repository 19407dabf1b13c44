#!/usr/bin/env bash
# Plays scripted runs on a built program, headless, and keeps what each left:
#   scripts/run-scripts.sh PROGRAM_DIR OUTPUT_DIR [RUN_DIR...]
# PROGRAM_DIR is a build's out/ folder (the tidewick binary beside the asset
# pack). A run is a folder of *.script files played in name order on one fresh
# copy of the pack, so a later script sees the settings and the save an earlier
# one wrote. Without RUN_DIRs, every run under tests/compare. For each run,
# OUTPUT_DIR/RUN holds one NAME.trace and NAME.exit per script, the shots its
# `shot` lines took, and dir/, the program directory as the run left it.
# TIDEWICK_RUNNER, when set, starts the program (a Windows build's
# tidewick.exe under "wine", say).
set -euo pipefail
if [ $# -lt 2 ]; then
  sed -n '3p' "$0" | sed 's/^# *//' >&2
  exit 2
fi
program_dir=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
shift 2
if [ $# -eq 0 ]; then
  set -- "$(dirname "$(realpath "$0")")"/../tests/compare/*/
fi

# The pack is what the build put beside the program that is neither a program,
# a library nor a file the program writes itself.
copy_pack() {
  local file name
  for file in "$program_dir"/*; do
    name=$(basename "$file")
    [ -f "$file" ] && [ ! -x "$file" ] || continue
    case "$name" in *.so | *.so.* | *.dll | *.exe | *.zip | Config.cfg | savedata.dat) continue ;; esac
    cp "$file" "$1/"
  done
}

program=("$program_dir/tidewick")
if [ -n "${TIDEWICK_RUNNER:-}" ]; then
  program=("$TIDEWICK_RUNNER" "$program_dir/tidewick.exe")
fi

for run in "$@"; do
  run=$(realpath "$run")
  name=$(basename "$run")
  mkdir -p "$output/$name/dir"
  copy_pack "$output/$name/dir"
  for script in "$run"/*.script; do
    step=$(basename "$script" .script)
    # Shots are written relative to the working folder.
    status=0
    (cd "$output/$name" && "${program[@]}" --headless --script "$script" \
      --trace "$step.trace" --dir "$output/$name/dir/") || status=$?
    echo "$status" >"$output/$name/$step.exit"
    # No trace means the script was refused before anything ran.
    if [ ! -e "$output/$name/$step.trace" ]; then
      echo "run-scripts: $script did not run" >&2
      exit 2
    fi
  done
done
