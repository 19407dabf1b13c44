#!/usr/bin/env bash
# Win64 GCC keeps the stack aligned to 16 bytes and does not realign it for
# 32- or 64-byte vector spills, so an aligned ymm/zmm move to or from the
# stack can fault on Windows. Fails when an object of the build holds one.
#   scripts/windows-vector-guard.sh BUILD_DIR
set -euo pipefail
build=$1
objdump=x86_64-w64-mingw32-objdump

# Aligned moves (vmovdqa, vmovdqa32/64, vmovaps, vmovapd) of a ymm or zmm
# register with an address relative to rsp or rbp, either way round.
aligned_stack_moves() {
  "$objdump" -d --no-show-raw-insn "$1" |
    grep -E '\svmov(dqa(32|64)?|aps|apd)\s' | grep -E '%[yz]mm' | grep -E '\(%r[sb]p' || true
}

# The check must see a planted move, or it would pass for a wrong reason.
canary=$(mktemp -d)
trap 'rm -rf "$canary"' EXIT
printf 'vmovdqa %%ymm1, 32(%%rsp)\nvmovaps 64(%%rbp), %%zmm2\nvmovdqu %%ymm1, 32(%%rsp)\n' > "$canary/planted.s"
x86_64-w64-mingw32-as "$canary/planted.s" -o "$canary/planted.obj"
if [ "$(aligned_stack_moves "$canary/planted.obj" | wc -l)" -ne 2 ]; then
  echo "vector guard: the check does not find planted aligned stack moves" >&2
  exit 2
fi

found=0
checked=0
while IFS= read -r -d '' object; do
  checked=$((checked + 1))
  moves=$(aligned_stack_moves "$object")
  if [ -n "$moves" ]; then
    echo "aligned ymm/zmm stack moves in ${object#"$build"/}:"
    echo "$moves" | head -n 5 | sed 's/^/    /'
    found=1
  fi
done < <(find "$build" -name '*.obj' -print0)
if [ "$checked" -eq 0 ]; then
  echo "vector guard: no objects under $build" >&2
  exit 2
fi
[ "$found" -eq 0 ] && echo "vector guard: no aligned ymm/zmm stack moves in $checked objects"
exit "$found"
