#!/usr/bin/env bash
# Runs one command on a private X server: Xvfb picks a free display itself
# (-displayfd), so sessions never collide and nothing depends on a DISPLAY the
# caller may or may not have. Everything started here is stopped here.
#
#   tools/xvfb-session.sh [--wm] [--screen WxHxD] -- command [args...]
#
# --wm also runs openbox, for the behaviour that only a window manager shows.
# The exit status is the command's; 125 when the session itself cannot start.
set -u

wm=0
screen=1280x1024x24
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=1; shift ;;
    --screen) screen="$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then
  echo "usage: $0 [--wm] [--screen WxHxD] -- command [args...]" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/countup-x.XXXXXX")
xvfb_pid=""
wm_pid=""
stop_session() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop_session EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!

# Xvfb writes the display number once it accepts connections.
for _ in $(seq 100); do
  if grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; then break; fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if ! grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; then
  echo "xvfb-session: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 125
fi
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

if [ "$wm" = 1 ]; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  # openbox announces itself on the root window once it manages windows.
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
    sleep 0.1
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "xvfb-session: openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 125
  fi
fi

"$@"
