#!/usr/bin/env bash
# What the browser build and its tests need beyond scripts/deps.sh: Debian's
# emscripten and chromium, brotli, rsvg-convert, the browser-test tools from the lock file, and
# the C libraries built for WebAssembly. As root it installs what is missing;
# otherwise it prints the one line to run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# chromium-sandbox: without it a user other than root has no browser where the
# kernel refuses user namespaces (a container, a chroot, a hardened sysctl).
# librsvg2-bin: the installed app's icon sizes, drawn from the game's SVG.
PACKAGES=(emscripten chromium chromium-sandbox dpkg-dev brotli librsvg2-bin)
# A node from elsewhere may bring its own npm, which Debian's would clash with.
command -v npm > /dev/null || PACKAGES+=(npm)

"$root/scripts/install-packages.sh" "${PACKAGES[@]}"

if [ ! -f "$root/web/test/node_modules/.package-lock.json" ] ||
   [ "$root/web/test/package-lock.json" -nt "$root/web/test/node_modules/.package-lock.json" ]; then
  (cd "$root/web/test" && npm ci --no-audit --no-fund --loglevel=error)
fi

"$root/scripts/web-libs.sh" "$root/build/web-deps"
