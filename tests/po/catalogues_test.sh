#!/usr/bin/env bash
# The translation catalogues as a volunteer leaves them and the build reads them:
#   catalogues_test.sh valid      every po/<code>.po of po/LINGUAS passes msgfmt's
#                                 checks, has every entry translated and none fuzzy
#   catalogues_test.sh template   po/countup.pot is what the sources give, and every
#                                 catalogue has exactly the template's entries
#   catalogues_test.sh rewards    no two of a catalogue's twenty reward words are
#                                 alike, letter case and punctuation aside
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
status=0

codes() { grep -v '^#' "$root/po/LINGUAS" | tr -s ' \t' '\n' | grep .; }

case "${1:-}" in
  valid)
    for code in $(codes); do
      po=$root/po/$code.po
      if ! stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
        echo "$po: $stats"; status=1; continue
      fi
      case "$stats" in
        *untranslated* | *fuzzy*) echo "$po: $stats"; status=1 ;;
      esac
      grep -q "^\"Language: $code\\\\n\"" "$po" || { echo "$po: its Language header is not $code"; status=1; }
    done
    ;;
  template)
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    bash "$root/tools/po/update-pot.sh" "$scratch/countup.pot"
    if ! diff -u "$root/po/countup.pot" "$scratch/countup.pot"; then
      echo "po/countup.pot is out of date: run bash tools/po/update-pot.sh and msgmerge the catalogues"
      status=1
    fi
    # The same entries, in the same contexts: msgcmp fails on anything one side lacks.
    for code in $(codes); do
      msgcmp --use-untranslated "$root/po/$code.po" "$root/po/countup.pot" || status=1
      msgcmp --use-untranslated "$scratch/countup.pot" "$root/po/$code.po" 2>/dev/null || {
        echo "po/$code.po holds entries the template has not"; status=1; }
    done
    ;;
  rewards)
    # A child who earns the same praise twice in twenty sums notices; a volunteer
    # adding "Great!" and "Great!!" does not.
    codes | sed "s|.*|$root/po/&.po|" | python3 -c '
import sys, unicodedata
sys.stdout.reconfigure(encoding="utf-8")
status = 0
for po in sys.stdin.read().split():
    words, context, part = [], None, None
    for line in open(po, encoding="utf-8").read().splitlines() + [""]:
        if line.startswith("\""):
            if part is not None: part.append(line)
            continue
        if part is not None and context == "reward":  # an entry ends
            words.append("".join(l[1:-1] for l in part).replace("\\\"", "\"").replace("\\\\", "\\"))
        part = None
        if line.startswith("msgctxt "): context = line[9:-1]
        elif line.startswith("msgstr "): part = [line[7:]]
        elif not line.startswith("msgid"): context = None
    if not any(words):
        print(po + ": no reward words found")
        status = 1
    seen = {}
    for word in filter(None, words):
        key = "".join(c for c in unicodedata.normalize("NFC", word).casefold()
                      if unicodedata.category(c)[0] not in "PZS")
        if key in seen:
            print(po + ": the rewards " + seen[key] + " and " + word + " are alike")
            status = 1
        seen[key] = word
sys.exit(status)
' || status=1
    ;;
  *)
    echo "usage: catalogues_test.sh valid|template|rewards" >&2
    exit 2
    ;;
esac
exit $status
