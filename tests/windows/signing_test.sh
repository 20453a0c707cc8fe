#!/usr/bin/env bash
# The build's signing path (tools/windows/pack.sh) with a throwaway self-signed
# certificate made here: the program file and the installer carry a signature,
# the program file inside the installer is the signed one, nothing is signed
# without a certificate, and a signing that cannot be done fails the build
# rather than hand out an unsigned file.
#
#   tests/windows/signing_test.sh <countup.exe as built> <the installer's .wxs> <version>
set -u
built=$1
wxs=$2
version=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
pack="$here/../../tools/windows/pack.sh"
unset COUNTUP_SIGN_P12 COUNTUP_SIGN_PASS COUNTUP_SIGN_TIMESTAMP

. "$here/../checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/countup-signing.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

subject="countup throwaway test signer"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=$subject" \
  -addext keyUsage=digitalSignature -addext extendedKeyUsage=codeSigning \
  -keyout key.pem -out cert.pem 2>/dev/null
echo "a throwaway password" >password
openssl pkcs12 -export -inkey key.pem -in cert.pem -passout file:password -out signer.p12
check "a throwaway certificate was made" test -s signer.p12

# verify <file>: the signature checks out against the throwaway certificate.
verify() { osslsigncode verify -CAfile cert.pem -in "$1" >"$1.verify" 2>&1; }
signed_by_us() { verify "$1" && grep -q "$subject" "$1.verify"; }
unsigned() { ! osslsigncode verify -in "$1" >/dev/null 2>&1; }
# pack <folder>: the program file and the installer, as the build makes them.
pack() {
  mkdir -p "$1"
  "$pack" exe "$built" "$1/countup.exe" >/dev/null &&
    "$pack" msi "$wxs" "$1/countup.msi" "Program=$1/countup.exe" "Version=$version" >/dev/null
}

COUNTUP_SIGN_P12=$work/signer.p12 COUNTUP_SIGN_PASS=$work/password pack signed
check "packing with a certificate succeeds" test $? = 0
check "countup.exe carries the signature" signed_by_us signed/countup.exe
check "the installer carries the signature" signed_by_us signed/countup.msi
mkdir -p extracted
msiextract -C extracted signed/countup.msi >/dev/null
inside=$(find extracted -name countup.exe | head -n1)
check "the countup.exe inside the installer is the signed one" test -n "$inside" -a -f "$inside"
[ -n "$inside" ] && check "and its signature checks out" signed_by_us "$inside"

pack plain
check "packing without a certificate succeeds" test $? = 0
check "nothing is signed without a certificate" sh -c "[ -s plain/countup.exe ] && [ -s plain/countup.msi ]"
check "countup.exe is unsigned" unsigned plain/countup.exe
check "the installer is unsigned" unsigned plain/countup.msi

# Mistakes that must stop the build: each case names what the builder set.
echo "not the password" >wrong-password
while IFS='|' read -r what p12 pass; do
  rm -rf failed
  COUNTUP_SIGN_P12=$p12 COUNTUP_SIGN_PASS=$pass pack failed 2>/dev/null
  status=$?
  check "$what: the build fails" test $status != 0
  check "$what: no program file is left to hand out" test ! -e failed/countup.exe
done <<EOF
a certificate without its password file|$work/signer.p12|
a password file without a certificate||$work/password
a wrong password|$work/signer.p12|$work/wrong-password
a certificate file that is not there|$work/missing.p12|$work/password
EOF

checks_summary
