#!/usr/bin/env bash
# The last steps of the Windows build, shared by the build and its tests: the
# program file as it is handed out, and the installer.
#
#   tools/windows/pack.sh exe <countup.exe as built> <output .exe>
#       strips it and, when a certificate is given, signs it
#   tools/windows/pack.sh msi <.wxs> <output .msi> [wixl -D definitions...]
#       builds the installer and, when a certificate is given, signs it
#
# Signing, for a school or distributor with a code-signing certificate:
#   COUNTUP_SIGN_P12        a PKCS#12 file holding the certificate and its key
#   COUNTUP_SIGN_PASS       a file holding that file's password
#   COUNTUP_SIGN_TIMESTAMP  optional: an RFC 3161 time-stamping server's address,
#                           so that the signature outlives the certificate
# Without the first two nothing is signed. COUNTUP_STRIP names the toolchain's
# strip.
set -euo pipefail

say() { printf '   %s\n' "$*"; }

signing_wanted() {
  if [ -z "${COUNTUP_SIGN_P12:-}" ] && [ -z "${COUNTUP_SIGN_PASS:-}" ]; then
    return 1
  fi
  # Half a set-up is a mistake that would otherwise ship an unsigned file.
  if [ -z "${COUNTUP_SIGN_P12:-}" ] || [ -z "${COUNTUP_SIGN_PASS:-}" ]; then
    echo "pack.sh: set both COUNTUP_SIGN_P12 and COUNTUP_SIGN_PASS to sign, or neither" >&2
    exit 1
  fi
  local f
  for f in "$COUNTUP_SIGN_P12" "$COUNTUP_SIGN_PASS"; do
    if [ ! -r "$f" ]; then
      echo "pack.sh: cannot read $f" >&2
      exit 1
    fi
  done
}

# sign <file>: signs the file in place when a certificate is given.
sign() {
  local file=$1
  signing_wanted || return 0
  local timestamp=()
  if [ -n "${COUNTUP_SIGN_TIMESTAMP:-}" ]; then
    timestamp=(-ts "$COUNTUP_SIGN_TIMESTAMP")
  fi
  rm -f "$file.signed"
  osslsigncode sign -pkcs12 "$COUNTUP_SIGN_P12" -readpass "$COUNTUP_SIGN_PASS" \
    -n countup -h sha256 "${timestamp[@]}" -in "$file" -out "$file.signed" >/dev/null
  mv "$file.signed" "$file"
  say "signed $(basename "$file")"
}

# A step that fails leaves no half-made file that could be handed out.
part=""
trap '[ -z "$part" ] || rm -f "$part" "$part.signed"' EXIT

case "${1:-}" in
  exe)
    in=$2
    out=$3
    mkdir -p "$(dirname "$out")"
    part="$out.part"
    cp "$in" "$out.part"
    "${COUNTUP_STRIP:-x86_64-w64-mingw32-strip}" --strip-unneeded "$out.part"
    # Signed before it goes into the zip or the installer: a signature covers
    # the file's bytes, and the installer only carries them.
    sign "$out.part"
    mv "$out.part" "$out"
    ;;
  msi)
    wxs=$2
    out=$3
    shift 3
    # wixl reads every file by a path relative to the .wxs and refuses others.
    defines=()
    for d in "$@"; do
      case $d in
        Program=*) d="Program=$(realpath --relative-to="$(dirname "$wxs")" "${d#Program=}")" ;;
      esac
      defines+=(-D "$d")
    done
    mkdir -p "$(dirname "$out")"
    part="$out.part"
    wixl -a x64 "${defines[@]}" -o "$out.part" "$wxs"
    sign "$out.part"
    mv "$out.part" "$out"
    ;;
  *)
    echo "usage: tools/windows/pack.sh exe <in> <out> | msi <wxs> <out> [NAME=VALUE...]" >&2
    exit 2
    ;;
esac
