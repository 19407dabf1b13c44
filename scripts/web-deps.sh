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

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -ne 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Missing Debian packages. Run this once, then try again:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi

if [ ! -f "$root/web/test/node_modules/.package-lock.json" ] ||
   [ "$root/web/test/package-lock.json" -nt "$root/web/test/node_modules/.package-lock.json" ]; then
  (cd "$root/web/test" && npm ci --no-audit --no-fund --loglevel=error)
fi

"$root/scripts/web-libs.sh" "$root/build/web-deps"
