#!/usr/bin/env bash
# What a message box costs on X11: the time from a press on a digit whose cue
# cannot play to the box being on the screen, and the memory of the process
# that draws it. countup runs without its sound folder, so the press brings
# the sound message, in Russian from a folder with a Cyrillic name. Rounds with
# the box program beside countup (Pango, the system's fonts) and without it
# (SDL's box, drawn by a copy of countup with the X server's fonts, which says
# the message in English) alternate, so a machine that other work slows down
# slows both alike.
#
#   bench/box_show.sh [BUILD_DIR] [RUNS]
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-6}
for f in "$build/countup" "$build/countup-box" "$build/layout.sh"; do
  [ -e "$f" ] || { echo "missing $f: cmake --build $build --target countup countup-box countup_layout_shell" >&2; exit 2; }
done
if [ -z "${COUNTUP_BENCH_IN_SESSION:-}" ]; then
  COUNTUP_BENCH_IN_SESSION=1 SDL_AUDIODRIVER=dummy exec "$here/../tools/xvfb-session.sh" -- "$0" "$build" "$runs"
fi
. "$build/layout.sh"

work=$(mktemp -d)
xev_pid=""
program_pid=""
stop() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
folder="$work/Загрузки"
mkdir -p "$folder"
cp "$build/countup" "$build/countup-box" "$folder/"
# Every window that comes on the screen, as the server reports it.
stdbuf -oL xev -root -event substructure >"$work/maps" &
xev_pid=$!

# round WITH_BOX: prints "ms rss_kb" for one box.
round() {
  if [ "$1" = 1 ]; then cp "$build/countup-box" "$folder/"; else rm -f "$folder/countup-box"; fi
  "$folder/countup" --language ru 2>/dev/null &
  program_pid=$!
  local id="" box="" i
  for i in $(seq 100); do
    id=$(xdotool search --name '^countup$' 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove $((X + zone_play[0] + zone_play[2] / 2)) $((Y + zone_play[1] + zone_play[3] / 2)) click 1
  sleep 1.5
  xdotool mousemove $((X + zone_digit_0[0] + zone_digit_0[2] / 2)) $((Y + zone_digit_0[1] + zone_digit_0[3] / 2))
  sleep 0.3
  local seen start end
  seen=$(wc -l <"$work/maps")
  start=$(date +%s%N)
  xdotool click 1
  for i in $(seq 1000); do
    tail -n +$((seen + 1)) "$work/maps" | grep -q '^MapNotify' && break
    sleep 0.002
  done
  end=$(date +%s%N)
  sleep 0.5
  local rss=0 drawer
  # The box's own process: the box program, or SDL's copy of countup.
  drawer=$(pgrep -P "$program_pid" | head -n1)
  [ -n "$drawer" ] && rss=$(awk '/^VmHWM/ { print $2 }' "/proc/$drawer/status")
  box=$(xwininfo -root -tree | grep '"countup"' | grep -v ' 800x600+' | awk '{print $1}' | head -n1)
  [ -n "$box" ] && xdotool windowfocus "$box" key Return
  sleep 0.3
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  program_pid=""
  echo "$(((end - start) / 1000000)) $rss"
}

echo "load: $(uptime)"
for i in $(seq "$runs"); do
  for with in 1 0; do
    line=$(round "$with")
    echo "  run $i $([ "$with" = 1 ] && echo "box program" || echo "SDL's box  "): $line (ms, peak kB)"
    echo "$line" >>"$work/with$with"
  done
done
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for with in 1 0; do
  name=$([ "$with" = 1 ] && echo "box program" || echo "SDL's box")
  echo "$name: press to box on screen $(cut -d' ' -f1 "$work/with$with" | median) ms," \
    "drawing process's peak resident memory $(cut -d' ' -f2 "$work/with$with" | median) kB (medians)"
done
