#!/usr/bin/env bash
# Play, close and Exit, round after round, while busy processes compete for the
# processor: every round must end with exit code 0 and nothing on stderr from
# Xlib. Runs inside tools/xvfb-session.sh.
#
#   exit_loop.sh <program> <layout.sh> <rounds> <busy processes>
#
# The hot zones come from the build's layout.sh, written from the program's own layout.
set -u
program=$1
# shellcheck source=/dev/null
source "$2"
rounds=$3
busy=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/countup-exit.XXXXXX")
busy_pids=()
program_pid=""
stop() {
  local p
  for p in "${busy_pids[@]}"; do kill "$p" 2>/dev/null; done
  [ -n "$program_pid" ] && kill -9 "$program_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
for _ in $(seq "$busy"); do
  (while :; do :; done) &
  busy_pids+=($!)
done

# visible_windows <count>: waits up to 10 s until the program shows exactly
# that many windows.
visible_windows() {
  local i n
  for i in $(seq 200); do
    n=$(xdotool search --all --onlyvisible --pid "$program_pid" --classname countup 2>/dev/null | wc -l)
    [ "$n" -eq "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# click <left> <top> <width> <height>: a click in the middle of a hot zone of
# the 800 x 600 screens.
click() { xdotool mousemove $((origin_x + $1 + $3 / 2)) $((origin_y + $2 + $4 / 2)) click 1; }

failed=0
declare -A codes=()
for round in $(seq "$rounds"); do
  SDL_AUDIODRIVER=dummy "$program" 2>"$work/stderr" &
  program_pid=$!
  window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name '.' 2>/dev/null | head -n1)
  if [ -z "$window" ]; then
    echo "round $round: no window within 20 s"
    failed=$((failed + 1))
    kill -9 "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    continue
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  origin_x=$X
  origin_y=$Y
  # Play (addition is chosen at start), then the exercise's close button, then Exit.
  click "${zone_play[@]}"
  visible_windows 2 || echo "round $round: the exercise screen did not show"
  sleep 0.2
  click "${zone_close[@]}"
  visible_windows 1 || echo "round $round: the exercise screen did not close"
  click "${zone_exit[@]}"
  code=timeout
  for _ in $(seq 200); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      code=$?
      break
    fi
    sleep 0.05
  done
  if [ "$code" = timeout ]; then
    kill -9 "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  program_pid=""
  codes[$code]=$((${codes[$code]:-0} + 1))
  if [ "$code" != 0 ] || grep -q 'X Error' "$work/stderr"; then
    failed=$((failed + 1))
    echo "round $round: exit code $code"
    sed 's/^/    /' "$work/stderr" | head -n 6
  fi
done

summary="$rounds rounds with $busy busy processes:"
for code in "${!codes[@]}"; do summary+=" ${codes[$code]} ended with $code;"; done
echo "$summary"
[ "$failed" -eq 0 ]
