p='/work/wt/lang-runtime/tools/po/update-pot.sh'
s=open(p).read()
s=s.replace('''sources=(
  tools/artgen/picture_words.h
)''','''sources=(
  tools/artgen/picture_words.h
  platform/media_player.cpp
  platform/application.cpp
  platform/sound_file.h
  platform/sound_file_posix.cpp
  platform/sound_file_win32.cpp
  platform/wav_decoder.cpp
)''')
old='''  --omit-header -o - "${sources[@]}" >"$out.body"'''
assert old in s
s=s.replace(old, old+'''
# The desktop entry's and the software-centre entry's texts, in the same catalogues.
xgettext --language=Desktop --from-code=UTF-8 --omit-header -o "$out.body.desktop" data/countup.desktop.in
xgettext --its=/usr/share/gettext/its/metainfo.its --from-code=UTF-8 --omit-header -o "$out.body.metainfo" \\
  data/countup.metainfo.xml.in
msgcat --use-first --sort-by-file -o "$out.body.all" "$out.body" "$out.body.desktop" "$out.body.metainfo"
mv "$out.body.all" "$out.body"
rm -f "$out.body.desktop" "$out.body.metainfo"''')
open(p,'w').write(s)
print("patched")
