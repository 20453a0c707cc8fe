#!/usr/bin/env bash
# Writes the Linux build's menu, as the real program shows it on an X server, to
# <out> as raw RGB (800 × 600 × 3 bytes): the browser's menu must equal it.
# Runs inside tools/xvfb-session.sh. Further arguments go to the program
# (--language de).
#
#   native-menu.sh <countup program> <out> [program arguments...]
set -euo pipefail
program=$1
out=$2
shift 2
SDL_AUDIODRIVER=dummy "$program" "$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$pid" --name '.' | head -n1)
# Its first paint follows the mapping; give the server a moment to show it.
sleep 1
import -window "$window" -depth 8 "rgb:$out"
size=$(stat -c %s "$out")
if [ "$size" -ne $((800 * 600 * 3)) ]; then
  echo "native-menu: the program's window gave $size bytes, not an 800 × 600 picture" >&2
  exit 1
fi
