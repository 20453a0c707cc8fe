#!/usr/bin/env bash
# The desktop entry and the software-centre entry as the build wrote them, with
# every language's texts merged in: both validators pass, and the translations
# are really there (a catalogue that lost them would still validate).
#
#   tests/deb/desktop_texts_test.sh <desktop entry> <metainfo file> <po/LINGUAS>
set -u
desktop=$1
metainfo=$2
linguas=$3
status=0
check() {
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; status=1; fi
}
check "desktop-file-validate passes" desktop-file-validate "$desktop"
check "appstreamcli validate passes" appstreamcli validate --no-net "$metainfo"
while read -r code; do
  case "$code" in '' | '#'*) continue ;; esac
  check "$code: the desktop entry's comment" grep -q "^Comment\[$code\]=" "$desktop"
  check "$code: the desktop entry's keywords" grep -q "^Keywords\[$code\]=" "$desktop"
  check "$code: the software centre's summary" grep -q "<summary xml:lang=\"$code\">" "$metainfo"
  check "$code: the software centre's description" grep -q "<p xml:lang=\"$code\">" "$metainfo"
done <"$linguas"
exit $status
