#!/usr/bin/env bash
# What the browser build and its tests need beyond scripts/deps.sh: Debian's
# emscripten and chromium, brotli, the browser-test tools from the lock file, and
# the C libraries built for WebAssembly. As root it installs what is missing;
# otherwise it prints the one line to run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

# chromium-sandbox: without it a user other than root has no browser where the
# kernel refuses user namespaces (a container, a chroot, a hardened sysctl).
PACKAGES=(emscripten chromium chromium-sandbox dpkg-dev brotli)
# A node from elsewhere may bring its own npm, which Debian's would clash with.
command -v npm > /dev/null || PACKAGES+=(npm)

"$root/scripts/install-packages.sh" "${PACKAGES[@]}"

if [ ! -f "$root/web/test/node_modules/.package-lock.json" ] ||
   [ "$root/web/test/package-lock.json" -nt "$root/web/test/node_modules/.package-lock.json" ]; then
  (cd "$root/web/test" && npm ci --no-audit --no-fund --loglevel=error)
fi

"$root/scripts/web-libs.sh" "$root/build/web-deps"
