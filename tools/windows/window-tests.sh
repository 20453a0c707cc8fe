#!/usr/bin/env bash
# The native build's real-program window tests, playing countup.exe under Wine
# on a private X server with openbox (without a window manager Wine keeps no
# window on top and takes seconds to end a program).
#
#   tools/windows/window-tests.sh [--screen WxHxD] <native window test program> <countup.exe> [gtest arguments...]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
screen=()
if [ "${1:-}" = "--screen" ]; then
  screen=(--screen "$2")
  shift 2
fi
tests=$1
program=$2
shift 2

# Inside the session, Wine's first program also starts its desktop and
# services, seconds more than a test gives a window to come: one warm-up first.
session() {
  "$here/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true
  exec "$tests" "$@"
}
if [ "${1:-}" = "--in-session" ]; then
  shift
  session "$@"
fi

"$here/wine-run.sh" --prepare
"$here/wine-run.sh" --stop

status=0
COUNTUP_WINDOWS_PROGRAM=$program COUNTUP_WINDOWS_LAUNCHER="$here/wine-run.sh" \
  "$here/../xvfb-session.sh" --wm "${screen[@]}" -- "$here/window-tests.sh" "$tests" "$program" --in-session "$@" || status=$?
# A server for the programs that come after, again with no pipe of theirs.
"$here/wine-run.sh" --stop
"$here/wine-run.sh" --prepare
exit $status
