#!/usr/bin/env bash
# Fetches and unpacks Debian source packages (Debian's patches applied) without
# touching the system's apt set-up: the deb-src entries are derived from the
# machine's own Debian entries into a private folder, so whichever mirror this
# machine is configured with is the one used.
#
#   bash tools/debian-source.sh <work folder> <source package>...
#
# Prints, one a line, "<package> <version> <unpacked folder>". The work folder
# keeps the downloaded files; a package already unpacked there at the version
# apt offers is not fetched again.
set -euo pipefail

work=$1
shift
mkdir -p "$work/apt/sources" "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
work=$(cd "$work" && pwd)

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")

# The machine's Debian entries of this release, as deb-src. One-line entries in
# sources.list and deb822 stanzas in sources.list.d are both read; entries for
# other suites (third-party repositories) are left out.
derive_sources() {
  local out="$work/apt/sources/debian-src.sources"
  : >"$out"
  local f
  if [ -f /etc/apt/sources.list ]; then
    awk -v rel="$codename" '
      $1 == "deb" {
        i = 2
        opts = ""
        if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
        uri = $i; suite = $(i + 1)
        if (suite != rel && index(suite, rel "-") != 1) next
        comps = ""
        for (j = i + 2; j <= NF; j++) comps = comps " " $j
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\n", uri, suite, comps
        if (match(opts, /signed-by=[^] ]+/)) printf "Signed-By: %s\n", substr(opts, RSTART + 10, RLENGTH - 10)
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
        types = uris = suites = comps = signed = keep = ""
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
          for (k = 1; k <= n; k++)
            if (s[k] == rel || index(s[k], rel "-") == 1) keep = keep " " s[k]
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
# The source lists are refreshed at most once a day.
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
  upstream=${version#*:}
  upstream=${upstream%-*}
  # No epoch in the folder's name: a colon upsets make and search paths.
  dest="$work/src/$pkg-${version#*:}"
  if [ ! -f "$dest/.unpacked" ]; then
    rm -rf "$dest" "$work/download/$pkg"
    mkdir -p "$work/download/$pkg"
    (cd "$work/download/$pkg" && apt-get "${apt_opts[@]}" source --download-only -q "$pkg=$version" >&2)
    dsc=$(ls "$work/download/$pkg"/*.dsc | head -n1)
    dpkg-source --no-check -x "$dsc" "$dest" >&2
    touch "$dest/.unpacked"
    rm -rf "$work/download/$pkg"
  fi
  echo "$pkg $upstream $dest"
done
