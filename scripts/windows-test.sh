#!/usr/bin/env bash
# The Windows build's tests, on Debian under Wine: the cross build with its
# unit tests, the vector-code guard, the unit suites, every tests/compare run
# byte for byte against the native program (on the detected vector unit and
# with SSE2 forced), the desktop and sound tests, and the installer: a silent
# install, a run of the installed game, silent uninstalls.
#   scripts/windows-test.sh [NATIVE_OUT]
# NATIVE_OUT is a native build's out/ folder (program, pack, xwin, pcm_level; default
# build/default/out, built when missing); its pack goes into the Windows build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
native=${1:-build/default/out}
if [ ! -x "$native/tidewick" ] || [ ! -x "$native/xwin" ] || [ ! -x "$native/pcm_level" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j "${WINDOWS_JOBS:-$(nproc)}" --target tidewick asset_pack xwin pcm_level
  native=build/default/out
fi
native=$(realpath "$native")
scripts/windows.sh --tests --pack-from "$native"
out=$root/build/windows/out
version=$(sed -n 's/^project(Tidewick VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-test.XXXXXX")
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
cleanup() { "$wineserver" -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w

echo "== the program as Windows sees it"
headers=$(x86_64-w64-mingw32-objdump -p "$out/tidewick.exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "tidewick.exe is not a GUI program"
resources=$(wrestool -l "$out/tidewick.exe")
for type in group_icon version; do
  grep -q "type=$type" <<<"$resources" || fail "tidewick.exe has no $type resource"
done
manifest=$(wrestool -x --raw -t 24 -n 1 "$out/tidewick.exe")
grep -q '>UTF-8</activeCodePage>' <<<"$manifest" || fail "the manifest does not ask for UTF-8"
grep -q '>PerMonitorV2</dpiAwareness>' <<<"$manifest" || fail "the manifest does not ask for per-monitor DPI awareness"
echo "GUI program with its icon, version, and a manifest asking for UTF-8 and per-monitor DPI awareness"

echo "== vector guard"
scripts/windows-vector-guard.sh build/windows

echo "== unit suites under Wine"
for suite in "$out"/*_tests.exe; do
  (cd "$work" && "$wine" "$suite" --gtest_brief=1 >"$work/$(basename "$suite").log" 2>&1) ||
    { tail -n 30 "$work/$(basename "$suite").log"; fail "$(basename "$suite")"; }
  echo "passed: $(basename "$suite" .exe) ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$work/$(basename "$suite").log"))"
done

echo "== tests/compare under Wine against the native program"
# The widest unit the program takes under Wine (it says when a forced one is not there).
mkdir "$work/probe"
cp "$out"/*.sh? "$work/probe/"
printf 'wait 100\nend\n' >"$work/probe.script"
for detected in avx512 avx2 sse2; do
  said=$(KQLIB_SIMD=$detected "$wine" "$out/tidewick.exe" --headless --script "$work/probe.script" --dir "$work/probe/" 2>&1)
  grep -q "not available" <<<"$said" || break
done
echo "the vector unit detected under Wine: $detected"
for simd in "$detected" sse2; do
  simd_env=(KQLIB_SIMD=$simd)
  [ "$simd" = "$detected" ] && simd_env=()
  env "${simd_env[@]}" scripts/run-scripts.sh "$native" "$work/runs-$simd/native"
  env "${simd_env[@]}" TIDEWICK_RUNNER="$wine" scripts/run-scripts.sh "$out" "$work/runs-$simd/windows"
  for run in "$work/runs-$simd/native"/*/; do
    name=$(basename "$run")
    diff -r "$run" "$work/runs-$simd/windows/$name" >"$work/diff" || { head -n 20 "$work/diff"; fail "$name ($simd) differs"; }
    echo "identical ($simd): $name, $(find "$run" -type f | wc -l) files (traces, shots, written files)"
  done
done

echo "== desktop test under Xvfb"
# Wine's desktop process, started by the headless runs without a display,
# would take the window: the test's display needs a Wine of its own.
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w
printf '#!/bin/sh\nexec %s %s "$@"\n' "$wine" "$out/tidewick.exe" >"$work/tidewick"
chmod +x "$work/tidewick"
tests/desktop/desktop_test.sh "$work/tidewick" "$native/xwin" "$work/screens"
"$wineserver" -w
WINE=1 tests/desktop/desktop_input_test.sh "$work/tidewick" "$native/xwin" "$work/screens"
# The sound as the program mixes it, through SDL's disk driver: no device under Wine is needed.
tests/desktop/sound_test.sh "$work/tidewick" "$native/pcm_level" "$out"

echo "== installer: silent install, a run, silent uninstalls"
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$user_dir/AppData/Local/Programs/Tidewick"
player="$user_dir/AppData/Roaming/Tidewick"
entry="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tidewick.lnk"
setup=$out/Tidewick-$version-win64-setup.exe
install_game() {
  "$wine" "$setup" /S
  "$wineserver" -w
  for file in tidewick.exe SDL2.dll palette.shp uninstall.exe; do
    [ -f "$installed/$file" ] || fail "the installer left no $file"
  done
  [ -f "$entry" ] || fail "no Start-menu entry"
}
install_game
(cd "$work" && "$wine" "$installed/tidewick.exe" --headless --script "$root/tests/install/change_option_and_save.script" \
  --trace "$work/installed.trace") || fail "the installed game did not run"
for file in Config.cfg savedata.dat; do
  [ -f "$player/$file" ] || fail "the installed game wrote no $file to %APPDATA%\\Tidewick"
  [ ! -e "$installed/$file" ] || fail "the installed game wrote $file into its own folder"
done
"$wine" "$installed/uninstall.exe" /S
"$wineserver" -w
[ ! -e "$installed" ] || fail "the uninstaller left $(ls "$installed")"
[ ! -e "$entry" ] || fail "the uninstaller left the Start-menu entry"
[ -f "$player/savedata.dat" ] || fail "the uninstaller removed the player's files unasked"
install_game
"$wine" "$installed/uninstall.exe" /S /REMOVEPLAYERFILES
"$wineserver" -w
[ ! -e "$player" ] || fail "the uninstaller kept the player's files when asked to remove them"
echo "installer passed: installed, played, uninstalled keeping and then removing the player's files"
echo "windows tests passed"
