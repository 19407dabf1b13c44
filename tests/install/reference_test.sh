#!/usr/bin/env bash
# The reference's configuration fails on a public name without documentation,
# so the build stops before such a header ships.
#   reference_test.sh DOXYFILE HEADER
set -euo pipefail
doxyfile=$1
header=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$header" "$work/kqlib.h"
echo 'inline int KQUndocumentedHelper() { return 0; }' >>"$work/kqlib.h"
status=0
{ cat "$doxyfile"; echo "INPUT = $work/kqlib.h"; echo "OUTPUT_DIRECTORY = $work/out"; } |
  doxygen - >"$work/output.txt" 2>&1 || status=$?
[ "$status" != 0 ] || { echo "FAIL: doxygen accepted an undocumented function" >&2; exit 1; }
grep -q 'KQUndocumentedHelper.*not documented' "$work/output.txt" ||
  { echo "FAIL: doxygen failed for another reason: $(cat "$work/output.txt")" >&2; exit 1; }
echo "an undocumented public name fails the reference"
