#!/usr/bin/env bash
# Installs the built program into an empty prefix, checks what a desktop needs
# there, then starts it through bin/countup from another folder and makes it
# play a sound cue: the cue is found only if the program looks for its sound
# folder beside its real file, not beside the link or in the current folder.
# Runs inside tools/xvfb-session.sh; the one argument is the build folder.
#
#   tools/xvfb-session.sh -- tests/window/program_install.sh build
set -u
build=${1:?usage: program_install.sh BUILD_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/countup-install.XXXXXX")
pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }

check "program and its sound folder side by side" test -x "$prefix/lib/countup/countup" -a -f "$prefix/lib/countup/sound/0.wav" -a -f "$prefix/lib/countup/sound/1.wav"
check "bin/countup is a relative link to the program" test "$(readlink "$prefix/bin/countup")" = "../lib/countup/countup"
desktop="$prefix/share/applications/countup.desktop"
check "desktop entry starts countup with its icon" grep -qx 'Exec=countup' "$desktop"
check "desktop entry names the icon" grep -qx 'Icon=countup' "$desktop"
check "desktop entry is an application" grep -qx 'Type=Application' "$desktop"
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/countup.png"
  check "icon at $size pixels is a PNG of that size" test "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}"
done
check "the manual page names the installed sound folder" grep -q "/lib/countup/sound/0.wav" "$prefix/share/man/man6/countup.6"
check "the software-centre entry launches the desktop entry" grep -q '<launchable type="desktop-id">countup.desktop</launchable>' "$prefix"/share/metainfo/*.metainfo.xml

# Started as a desktop starts it: through the link, from another folder.
audio="$work/audio.raw"
(cd / && SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" exec "$prefix/bin/countup") 2>"$work/stderr" &
pid=$!

# The task-bar title comes from the real file's name.
menu=$(timeout 10 xdotool search --sync --onlyvisible --name '^countup$' 2>/dev/null | head -n1)
check "the menu window titled countup appears" test -n "$menu"
[ -n "$menu" ] || { cat "$work/stderr"; exit 1; }
x=$(xwininfo -id "$menu" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$menu" | awk '/Absolute upper-left Y/ {print $4}')
# The hot zones, from the program's own layout: zone_play=(x y width height)...
# shellcheck source=/dev/null
. "$build/layout.sh"
# click <x> <y> <width> <height> [pause]: the middle of a zone.
click() { xdotool mousemove $((x + $1 + $3 / 2)) $((y + $2 + $4 / 2)) click 1; sleep "${5:-0.7}"; }

click "${zone_play[@]}"          # Play: addition is chosen at start
click "${zone_digit_0[@]}" 2.5   # digit 0, never a first addend: the wrong-answer cue plays for a second
loud=$(od -An -v -td2 -w2 "$audio" 2>/dev/null | awk '{ v = $1 < 0 ? -$1 : $1; if (v > 1000) n++ } END { print n + 0 }')
check "the cue played from the installed sound folder" test "$loud" -gt 1000
# A message box carries the program's title too; xdotool does not find it by name.
others=$(xwininfo -root -tree | grep '"countup":' | grep -v "$(printf '0x%x ' "$menu")")
check "no message box came up" test -z "$others"

click "${zone_close[@]}"         # close the exercise screen
click "${zone_exit[@]}" 0.1      # Exit
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then
  check "the program ended on Exit" false
else
  wait "$pid"; code=$?; pid=""
  check "the program ended with exit code 0" test "$code" = 0
fi

# Without a display the program says so and ends, rather than run unseen.
(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/countup") 2>"$work/nodisplay" && code=0 || code=$?
check "without a display it ends with code 1" test "$code" = 1
check "without a display it says so" grep -q 'no display' "$work/nodisplay"

checks_summary
