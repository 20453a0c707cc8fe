#!/bin/bash
set -euo pipefail
cd /work/wt/lang-runtime
python3 /tmp/lr/patch_pot.py
bash tools/po/update-pot.sh
for f in po/*.po; do
  code=$(basename "$f" .po)
  msgcat --use-first "$f" /tmp/lr/mine/$code.po -o /tmp/lr/cat-$code.po
  msgmerge --no-fuzzy-matching -q /tmp/lr/cat-$code.po po/countup.pot -o "$f"
  msgfmt --check -o /dev/null "$f"
  echo "$code: $(msgfmt --statistics -o /dev/null "$f" 2>&1)"
done
