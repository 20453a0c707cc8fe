#!/usr/bin/env bash
# Fetches and unpacks Debian source packages (with Debian's patches) without
# touching the system's apt set-up: deb-src entries are derived from the
# machine's own Debian entries into a private folder, so the mirror this machine
# is configured with is the one used and nothing here names a host.
#
#   bash tools/web/debian-source.sh <work folder> <source package>...
#
# Prints one line per package: "<package> <version> <unpacked folder>". A package
# already unpacked in the work folder at the version apt offers is not fetched again.
set -euo pipefail

work=$1
shift
mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
work=$(cd "$work" && pwd)
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

# deb822 stanzas and one-line entries alike; suites of other releases
# (third-party repositories) are left out.
derive_sources() {
  local out="$work/apt/sources/debian-src.sources" f
  : >"$out"
  if [ -f /etc/apt/sources.list ]; then
    awk -v rel="$codename" '
      $1 == "deb" {
        i = 2; signed = ""
        if ($2 ~ /^\[/) {
          for (; $i !~ /\]$/; i++) if ($i ~ /signed-by=/) signed = $i
          if ($i ~ /signed-by=/) signed = $i
          i++
        }
        suite = $(i + 1)
        if (suite != rel && index(suite, rel "-") != 1) next
        comps = ""; for (j = i + 2; j <= NF; j++) comps = comps " " $j
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\n", $i, suite, comps
        if (signed != "") { sub(/.*signed-by=/, "", signed); sub(/\]$/, "", signed); printf "Signed-By: %s\n", signed }
        printf "\n"
      }' /etc/apt/sources.list >>"$out"
  fi
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v rel="$codename" '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && uris != "" && keep != "") {
          printf "Types: deb-src\nURIs: %s\nSuites:%s\nComponents: %s\n", uris, keep, comps
          if (signed != "") printf "Signed-By: %s\n", signed
          printf "\n"
        }
        types = uris = comps = signed = keep = ""
      }
      /^[ \t]*$/ { flush(); next }
      /^#/ { next }
      {
        key = $1; sub(/:$/, "", key)
        val = $0; sub(/^[^:]*:[ \t]*/, "", val)
        if (key == "Types") types = val
        else if (key == "URIs") uris = val
        else if (key == "Suites") {
          n = split(val, s, /[ \t]+/)
          for (k = 1; k <= n; k++) if (s[k] == rel || index(s[k], rel "-") == 1) keep = keep " " s[k]
        }
        else if (key == "Components") comps = val
        else if (key == "Signed-By") signed = val
      }
      END { flush() }' "$f" >>"$out"
  done
  if ! grep -q '^Types: deb-src' "$out"; then
    echo "debian-source: no Debian entry for '$codename' in the machine's apt sources" >&2
    exit 1
  fi
}

apt_opts=(
  -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::Etc::SourceParts=$work/apt/sources"
  -o "Dir::State::Lists=$work/apt/lists"
  -o "Dir::Cache=$work/apt/cache"
  -o "Dir::Cache::pkgcache="
  -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root"
)

derive_sources
stamp="$work/apt/updated"
if [ ! -f "$stamp" ] || [ -n "$(find "$stamp" -mmin +1440 2>/dev/null)" ]; then
  apt-get "${apt_opts[@]}" update -q >&2
  touch "$stamp"
fi

for pkg in "$@"; do
  version=$(apt-cache "${apt_opts[@]}" showsrc "$pkg" 2>/dev/null |
    awk '/^Version:/ { print $2 }' | sort -V | tail -n1)
  if [ -z "$version" ]; then
    echo "debian-source: no source package '$pkg'" >&2
    exit 1
  fi
  # Make cannot take a colon (an epoch) in a path.
  dest="$work/src/$pkg-${version#*:}"
  if [ ! -f "$dest/.unpacked" ]; then
    rm -rf "$dest" "$work/download/$pkg"
    mkdir -p "$work/download/$pkg"
    # apt checks the downloaded files against the signed release lists.
    (cd "$work/download/$pkg" && apt-get "${apt_opts[@]}" source --download-only -q "$pkg=$version" >&2)
    dpkg-source --no-check -x "$(ls "$work/download/$pkg"/*.dsc | head -n1)" "$dest" >&2
    touch "$dest/.unpacked"
    rm -rf "$work/download/$pkg"
  fi
  echo "$pkg $version $dest"
done
