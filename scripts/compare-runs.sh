#!/usr/bin/env bash
# Shows that a change keeps the program's behaviour: builds two revisions and
# plays the same scripted runs (tests/compare) on both, then compares every
# trace, exit status and file the runs left, byte for byte, and every shot
# pixel for pixel (a change of the PNG encoder alone is not a change of what
# the player sees).
#   scripts/compare-runs.sh BASE [HEAD]
# BASE and HEAD are git revisions; without HEAD the working tree as it is,
# uncommitted changes and new files included. The runs are always this
# working tree's, so a revision from before they existed can be compared.
# Each revision is built from an export in a temporary folder (the default
# preset, at most 8 jobs), removed afterwards. Prints each difference; exits
# with 0 when there is none, 1 when there are, 2 when a build fails.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  sed -n '4p' "$0" | sed 's/^# *//' >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/compare-runs.XXXXXX")
trap 'rm -rf "$work"' EXIT
jobs=$(($(nproc) < 8 ? $(nproc) : 8))

export_revision() {
  mkdir -p "$2"
  git -C "$root" archive --format=tar "$1" | tar -x -C "$2"
}

export_working_tree() {
  mkdir -p "$1"
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
      # Deleted but not yet committed files are left out, as they are gone.
      [ -e "$file" ] && printf '%s\0' "$file"
    done | tar -c --null -T - -f -) | tar -x -C "$1"
}

build() {
  echo "== building $1"
  # Tests and benchmarks are not needed for the runs; a revision without these
  # switches builds them anyway, which is only slower.
  if ! (cd "$2" && cmake --preset default -DTIDEWICK_TESTS=OFF -DTIDEWICK_BENCH=OFF &&
    cmake --build --preset default -j "$jobs") >"$work/$1-build.log" 2>&1; then
    tail -n 30 "$work/$1-build.log" >&2
    echo "compare-runs: the build of $1 failed" >&2
    exit 2
  fi
}

git -C "$root" rev-parse --verify --quiet "$1^{commit}" >/dev/null ||
  { echo "compare-runs: no revision $1" >&2; exit 2; }
export_revision "$1" "$work/base/src"
if [ $# -eq 2 ]; then
  git -C "$root" rev-parse --verify --quiet "$2^{commit}" >/dev/null ||
    { echo "compare-runs: no revision $2" >&2; exit 2; }
  export_revision "$2" "$work/head/src"
  head_name=$2
else
  export_working_tree "$work/head/src"
  head_name="the working tree"
fi
build base "$work/base/src"
build head "$work/head/src"

echo "== playing the runs"
for side in base head; do
  "$root/scripts/run-scripts.sh" "$work/$side/src/build/default/out" "$work/$side/runs"
done

echo "== comparing $1 with $head_name"
differences=0
while IFS= read -r file; do
  base_file="$work/base/runs/$file"
  head_file="$work/head/runs/$file"
  if [ ! -e "$base_file" ]; then
    echo "only in $head_name: $file"
  elif [ ! -e "$head_file" ]; then
    echo "only in $1: $file"
  elif cmp -s "$base_file" "$head_file"; then
    continue
  elif [[ $file == *.png ]] && cmp -s <(pngtopnm "$base_file") <(pngtopnm "$head_file"); then
    continue
  elif [[ $file == *.trace || $file == *.exit ]]; then
    echo "differs: $file"
    diff "$base_file" "$head_file" | head -n 10 | sed 's/^/    /' || true
  else
    echo "differs: $file ($(cmp "$base_file" "$head_file" 2>&1 | head -n 1 | sed 's/.* differ: //'))"
  fi
  differences=$((differences + 1))
done < <( (cd "$work/base/runs" && find . -type f; cd "$work/head/runs" && find . -type f) |
  sed 's|^\./||' | sort -u)

if [ "$differences" -ne 0 ]; then
  echo "$differences files differ"
  exit 1
fi
echo "identical: $(find "$work/base/runs" -type f | wc -l) files"
