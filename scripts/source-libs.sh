# Sourced by the scripts that build the platform's C libraries for another
# target (web-libs.sh, windows-libs.sh) from Debian's own source packages, so
# that every build decodes, checksums and compresses as the native one.
# The caller sets `prefix` (where the libraries go), `jobs` and `target` (a
# name for messages), defines its builders, then calls build_library.
# A library already built from the wanted source version is left as it is.

work="$prefix/src"
release="$(. /etc/os-release && echo "$VERSION_CODENAME")"

# A private apt state with one deb-src line, for the system's release on the
# mirror it already uses, so the system's own lists and caches stay untouched.
apt_dir="$work/apt"
apt_options=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
)
# As root apt hands downloads to its own user, who may not write here.
if [ "$(id -u)" -eq 0 ]; then apt_options+=(-o APT::Sandbox::User=root); fi
sources_ready=0
prepare_sources() {
  [ "$sources_ready" -eq 1 ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local mirror
  mirror="$(apt-get indextargets --format '$(REPO_URI)' "Release: $release" 'Identifier: Packages' | head -n 1)"
  if [ -z "$mirror" ]; then
    echo "No apt source for $release is configured; cannot fetch the libraries' sources." >&2
    exit 1
  fi
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $release main" > "$apt_dir/sources.list"
  apt-get "${apt_options[@]}" -qq update
  sources_ready=1
}

# The source of the native library: the installed version when the release
# still offers it, otherwise the release's (what a fresh install gets).
wanted_source() {
  local binary="$1" name version
  read -r name version < <(dpkg-query -W -f='${source:Package} ${source:Version}\n' "$binary")
  # grep reads everything: an early exit would fail the pipe.
  if apt-cache "${apt_options[@]}" showsrc "$name" | grep -x "Version: $version" > /dev/null; then
    echo "$name=$version"
  else
    echo "$name"
  fi
}

# build_library NAME DEV_PACKAGE BUILDER [OPTION...]
# BUILDER is called as BUILDER SOURCE_DIR BUILD_DIR OPTION... with its output in a log.
build_library() {
  local name="$1" binary="$2" builder="$3"
  shift 3
  local stamp="$prefix/$name.source" installed
  installed="$(dpkg-query -W -f='${source:Version}' "$binary")"
  if [ -f "$stamp" ] && grep -x "native $installed" "$stamp" > /dev/null; then return; fi
  prepare_sources
  local wanted source_dir
  wanted="$(wanted_source "$binary")"
  rm -rf "${work:?}/$name"
  mkdir -p "$work/$name"
  (cd "$work/$name" && apt-get "${apt_options[@]}" -qq source "$wanted" > /dev/null)
  source_dir="$(find "$work/$name" -mindepth 1 -maxdepth 1 -type d | head -n 1)"
  "$builder" "$source_dir" "$work/$name/build" "$@" > "$work/$name/build.log" 2>&1 ||
    { tail -n 30 "$work/$name/build.log" >&2; exit 1; }
  local built
  built="$(sed -n 's/^Version: //p' "$work/$name"/*.dsc)"
  printf 'native %s\nbuilt %s\n' "$installed" "$built" > "$stamp"
  echo "$name $built for $target is in $prefix"
}
