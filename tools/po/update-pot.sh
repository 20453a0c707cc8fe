#!/usr/bin/env bash
# Extracts po/countup.pot from the sources: the words painted in the pictures and
# the texts the program writes. Run it after adding or changing such a string,
# then bring each language's catalogue up to date:
#   bash tools/po/update-pot.sh && for f in po/*.po; do msgmerge -q -U -N --add-location=file --backup=none "$f" po/countup.pot; done
# (-N: a new text starts untranslated rather than with a similar one's translation
# marked fuzzy, which a volunteer might leave in place.)
#
#   bash tools/po/update-pot.sh [OUTPUT]   (default: po/countup.pot)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${1:-$root/po/countup.pot}
case "$out" in /*) ;; *) out=$PWD/$out ;; esac

# The files that hold translatable strings, relative to the top folder. A string
# is marked by one of the keywords below; a comment starting with TRANSLATORS:
# just above it goes to the translator.
sources=(
  tools/artgen/picture_words.h
  menu/mainUnit.cpp
  exercise/Unitplus.cpp
  exercise/spoken_words.h
  platform/focus_layer.cpp
  platform/media_player.cpp
  platform/application.cpp
  platform/sound_file.h
  platform/sound_file_posix.cpp
  platform/sound_file_win32.cpp
  platform/wav_decoder.cpp
  app/web/web_main.cpp
  app/main.cpp
)

cd "$root"
xgettext --language=C++ --from-code=UTF-8 --sort-by-file --add-location=file \
  --keyword= --keyword=PICTURE_WORD:1c,2 --keyword=N_ --keyword=NC_:1c,2 \
  --add-comments=TRANSLATORS: \
  --package-name=countup --msgid-bugs-address= \
  --omit-header -o - "${sources[@]}" >"$out.body"
# The desktop entry's and the software-centre entry's texts, in the same
# catalogues, read with the project's description filled in where the build
# fills it in (project() in CMakeLists.txt holds it).
description=$(sed -n 's/^project(countup .*DESCRIPTION "\([^"]*\)".*/\1/p' CMakeLists.txt)
[ -n "$description" ] || { echo "update-pot.sh: no DESCRIPTION in CMakeLists.txt's project()" >&2; exit 1; }
filled=$(mktemp -d)
trap 'rm -rf "$filled"' EXIT
mkdir -p "$filled/data"
for template in data/countup.desktop.in data/countup.metainfo.xml.in; do
  sed "s|@PROJECT_DESCRIPTION@|$description|g" "$template" >"$filled/$template"
done
(cd "$filled" &&
  xgettext --language=Desktop --from-code=UTF-8 --add-location=file --omit-header -o "$out.body.desktop" \
    data/countup.desktop.in &&
  xgettext --its=/usr/share/gettext/its/metainfo.its --from-code=UTF-8 --add-location=file --omit-header \
    -o "$out.body.metainfo" data/countup.metainfo.xml.in)
# The browser page's own sentences (a list that reads as C too, which xgettext
# takes in UTF-8 where its JavaScript reader does not). They are not all ASCII:
# msgcat needs their header to read them; the whole's header is dropped again
# (the entry with the empty msgid) for the fixed one below.
xgettext --language=C --from-code=UTF-8 --add-location=file --keyword= --keyword=N_ --add-comments=TRANSLATORS: \
  -o "$out.body.page" app/web/page_texts.js
# The Windows read-me's title and paragraphs (the build writes each language's
# read-me from them: tools/windows/read-me.py).
python3 tools/windows/read-me.py pot tools/windows/read-me.txt >"$out.body.read-me"
msgcat --use-first --sort-by-file --add-location=file -o "$out.body.all" "$out.body.page" "$out.body" "$out.body.desktop" \
  "$out.body.metainfo" "$out.body.read-me"
awk 'BEGIN { RS = ""; ORS = "\n\n" } !/(^|\n)msgid ""\nmsgstr ""\n/' "$out.body.all" | sed '$d' >"$out.body"
rm -f "$out.body.all"
rm -f "$out.body.desktop" "$out.body.metainfo" "$out.body.page" "$out.body.read-me"
# A fixed header without a date: the template changes only when a string does.
{
  cat <<'HEADER'
# The words and texts of countup, to be translated.
# This file is distributed under the same license as the countup package.
#
msgid ""
msgstr ""
"Project-Id-Version: countup\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"

HEADER
  cat "$out.body"
} >"$out"
rm -f "$out.body"
