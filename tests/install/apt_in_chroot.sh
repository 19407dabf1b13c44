#!/usr/bin/env bash
# The last round for the packages, outside CI (it needs root, a Debian 12
# chroot and the network): apt-get installs the player's three packages with
# their dependencies, the game starts headless from /usr/games, and apt-get
# remove (then autoremove of what came with them) leaves /usr as it was.
# (remove, not purge: nothing of the packages is a configuration file.)
#   tests/install/apt_in_chroot.sh CHROOT DEB_DIR
# CHROOT: e.g. made by `debootstrap --variant=minbase bookworm CHROOT`
# (Debian package debootstrap).
set -euo pipefail
chroot=$(cd "$1" && pwd)
debs=$(cd "$2" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" = 0 ] || fail "needs root"
in_chroot() { chroot "$chroot" env DEBIAN_FRONTEND=noninteractive PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

rm -rf "$chroot/tmp/debs"
mkdir -p "$chroot/tmp/debs"
cp "$debs"/tidewick_*.deb "$debs"/tidewick-data_*.deb "$debs"/libkqlib0_*.deb "$chroot/tmp/debs/"
in_chroot apt-get update -qq
before=$(in_chroot find /usr | sort)
in_chroot sh -c 'apt-get install -y -qq --no-install-recommends /tmp/debs/*.deb' >/dev/null
in_chroot /usr/games/tidewick --version | grep -qx 'tidewick [0-9.]*' || fail "the installed game does not start"
in_chroot test -f /usr/share/tidewick/palette.shp || fail "no pack in /usr/share/tidewick"
in_chroot sh -c 'printf "wait 2000\nend\n" >/tmp/run.script && HOME=/tmp /usr/games/tidewick --headless --script /tmp/run.script' ||
  fail "the installed game does not play a script"
in_chroot apt-get remove -y -qq tidewick tidewick-data libkqlib0 >/dev/null
in_chroot apt-get autoremove -y -qq >/dev/null
after=$(in_chroot find /usr | sort)
# Dependencies' maintainer scripts may make empty folders in /usr/local and
# leave them there (as fontconfig's does); anything else is left behind.
left=$(comm -13 <(echo "$before") <(echo "$after") |
  while IFS= read -r path; do
    [[ $path == /usr/local/* ]] && [ -z "$(in_chroot find "$path" ! -type d)" ] || echo "$path"
  done)
[ -z "$left" ] || fail "apt-get remove left under /usr: $left"
rm -rf "$chroot/tmp/debs" "$chroot/tmp/run.script" "$chroot/tmp/.local"
echo "installed with apt-get, played, and removed without a trace under /usr"
