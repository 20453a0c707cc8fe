#!/usr/bin/env bash
# Builds the Debian package from the sources as they are and runs the checks a
# distribution runs (lintian, appstreamcli, desktop-file-validate). Installs
# nothing: the build dependencies debian/control names must be there already
# (bash tools/dev.sh setup deb installs them, and tools/dev.sh deb calls this).
#
#   bash tools/debian_package.sh OUT_DIR
#
# DEB_BUILD_OPTIONS=nocheck skips the package's own run of the tests.
set -euo pipefail

out=${1:?usage: debian_package.sh OUT_DIR}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$root"

say() { printf '\n== %s\n' "$*"; }

# stage <folder>: a copy of the sources to build the package in, since
# dpkg-buildpackage writes its results beside the source folder and its
# scratch files into it. Uncommitted changes are taken along.
stage() {
  local into=$1
  rm -rf "$into"
  mkdir -p "$into"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
      tar --null -T - -cf - | tar -C "$into" -xf -
  else
    tar --exclude-vcs --exclude='./build*' -cf - . | tar -C "$into" -xf -
  fi
}

# check <folder>: the checks a distribution runs; each tool's output is shown,
# and any warning fails.
check() {
  local dir=$1 status=0
  local deb changes unpacked=$dir/unpacked
  deb=$(ls "$dir"/countup_*.deb)
  changes=$(ls "$dir"/countup_*.changes)
  say "lintian"
  lintian --fail-on error,warning --display-info "$changes" || status=1
  rm -rf "$unpacked"
  dpkg-deb -x "$deb" "$unpacked"
  say "appstreamcli validate-tree --no-net"
  appstreamcli validate-tree --no-net --explain "$unpacked" || status=1
  say "desktop-file-validate"
  local complaints
  complaints=$(desktop-file-validate "$unpacked"/usr/share/applications/*.desktop 2>&1) || status=1
  if [ -n "$complaints" ]; then echo "$complaints"; status=1; else echo "(nothing to say)"; fi
  rm -rf "$unpacked"
  say "the package"
  ls -l "$dir"/*.deb
  dpkg-deb -f "$deb" Package Version Installed-Size Depends
  return $status
}

profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
if ! missing=$(dpkg-checkbuilddeps "${profiles[@]}" debian/control 2>&1); then
  echo "$missing" >&2
  echo "bash tools/dev.sh setup deb installs what the package builds with" >&2
  exit 1
fi

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
dir="$out/countup-$version"
rm -f "$out"/countup*.deb "$out"/countup_*.changes "$out"/countup_*.buildinfo
stage "$dir"
say "building the package in $dir"
(cd "$dir" && dpkg-buildpackage -us -uc -b -j2 "${profiles[@]}")
rm -rf "$dir"
check "$out"
echo
echo "The package is in $out:"
ls -1 "$out"/*.deb
