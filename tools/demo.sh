#!/usr/bin/env bash
# Plays countup once as a child would, on the X server of DISPLAY, and keeps a
# screenshot of every step: the menu, the exercise with three problems solved
# digit by digit up to their rewards, the level arrows, the subtraction window
# and Exit. tools/dev.sh runs it on a private X server (tools/xvfb-session.sh).
#
#   tools/demo.sh <native build folder> <screenshot folder> <program> [launcher]
#
# The places it clicks are the hot zones the native build wrote from the
# program's layout (<native build>/layout.sh); a right or wrong answer is told
# by comparing the feedback area with that build's pictures. A launcher (the
# Windows build's tools/windows/wine-run.sh) starts the program when given.
# Fails when a step fails: the program shows no window, ends early, no digit is
# right, or it does not end with exit code 0 after Exit.
set -u

native=$(cd "${1:?usage: demo.sh NATIVE_BUILD SHOTS PROGRAM [LAUNCHER]}" && pwd)
shots=${2:?usage: demo.sh NATIVE_BUILD SHOTS PROGRAM [LAUNCHER]}
program=${3:?usage: demo.sh NATIVE_BUILD SHOTS PROGRAM [LAUNCHER]}
launcher=()
if [ -n "${4:-}" ]; then launcher=("$4"); fi

if [ ! -f "$native/layout.sh" ]; then
  echo "$native/layout.sh is missing: build the native build's countup_layout_shell target" >&2
  exit 1
fi
# shellcheck source=/dev/null
. "$native/layout.sh"

program_pid=""
window_origin_x=0
window_origin_y=0

# shot <name>: the whole screen as it is now.
shot() {
  import -window root "$shots/$1.png"
  echo "   saved $shots/$1.png"
}

# click_at <x> <y>: a click at a point of the program's 800 × 600 screen.
click_at() {
  xdotool mousemove $((window_origin_x + $1)) $((window_origin_y + $2)) click 1
  sleep 0.15
}

# A zone given as left, top, width, height is clicked in its middle.
click_zone() { click_at $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

# settle <seconds>: gives the program time to handle what was clicked; fails
# if the program has gone.
settle() {
  sleep "$1"
  if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "   countup has ended before its time" >&2
    return 1
  fi
}

# feedback_now: which library picture the feedback area of the exercise screen
# shows now, "right" (Img_prav), "wrong" (Img_neprav) or "none", as the build
# made them, within JPEG's noise.
feedback_now() {
  local crop="$shots/.feedback.png" name differ
  local area=("${zone_feedback[@]}")
  import -window root -crop "${area[2]}x${area[3]}+$((window_origin_x + area[0]))+$((window_origin_y + area[1]))" +repage "$crop"
  for name in right:Img_prav wrong:Img_neprav; do
    differ=$(compare -metric AE -fuzz 8% "$crop" "$native/pictures/${name#*:}.jpg" null: 2>&1 || true)
    differ=${differ%% *}
    if [ "${differ%%.*}" -lt 600 ] 2>/dev/null; then
      echo "${name%%:*}"
      rm -f "$crop"
      return 0
    fi
  done
  rm -f "$crop"
  echo none
}

# feedback_after_click: the picture that came after a digit was clicked,
# watched for up to three seconds, since a busy machine may take a while to
# draw it; when one came, returns once its cue has ended and wiped it.
feedback_after_click() {
  local seen=none now end=$((SECONDS + 3))
  while [ $SECONDS -lt $end ]; do
    now=$(feedback_now)
    if [ "$now" != none ]; then seen=$now; break; fi
  done
  if [ "$seen" != none ]; then
    [ $seen = right ] && [ $right_shot_taken -eq 0 ] && { shot 03-right-answer-picture; right_shot_taken=1; }
    [ $seen = wrong ] && [ $wrong_shot_taken -eq 0 ] && { shot 02-wrong-digit-picture; wrong_shot_taken=1; }
    end=$((SECONDS + 4))
    while [ $SECONDS -lt $end ] && [ "$(feedback_now)" = "$seen" ]; do sleep 0.1; done
  else
    # Missed: the cue holds the program for a second either way.
    sleep 1.0
  fi
  echo "$seen" >"$shots/.seen"
}

# guess_number <problem>: tries the digits 1 to 9 until one is right.
right_shot_taken=0
wrong_shot_taken=0
guess_number() {
  local d zone
  for d in 1 2 3 4 5 6 7 8 9; do
    zone="zone_digit_$d[@]"
    click_zone "${!zone}"
    feedback_after_click
    settle 0.1 || return 1
    [ "$(cat "$shots/.seen")" = right ] && return 0
  done
  echo "   no digit was right for problem $1" >&2
  return 1
}

# The steps a person takes through the program, one screen after another.
demo_steps() {
  local plus=("${zone_plus[@]}") minus=("${zone_minus[@]}") play=("${zone_play[@]}") exit_zone=("${zone_exit[@]}")
  local close=("${zone_close[@]}") level_up=("${zone_level_up[@]}")

  shot 00-menu
  click_zone "${plus[@]}"; settle 0.3 || return 1
  click_zone "${play[@]}"; settle 0.8 || return 1
  shot 01-exercise-first-problem

  # A child who guesses: one digit at a time, watching the picture that comes.
  # The right picture moves on to the next field; after the sum a reward shows,
  # and a key brings the next problem. Three problems of the first level.
  local problem field
  for problem in 1 2 3; do
    for field in 1 2 3; do
      guess_number "$problem" || return 1
    done
    settle 0.4 || return 1
    shot "04-problem-$problem-solved-with-a-reward"
    xdotool key space; settle 0.6 || return 1
    shot "05-problem-$((problem + 1))"
  done
  click_zone "${level_up[@]}"; settle 0.5 || return 1
  shot 06-exercise-level-2
  click_zone "${close[@]}"; settle 0.5 || return 1
  shot 07-menu-again

  click_zone "${minus[@]}"; settle 0.3 || return 1
  click_zone "${play[@]}"; settle 0.8 || return 1
  shot 08-subtraction-window
  local minus_window
  minus_window=$(timeout 5 xdotool search --onlyvisible --name '^Formminus$' | head -n1 || true)
  if [ -n "$minus_window" ]; then
    xdotool windowactivate --sync "$minus_window" key alt+F4 || true
    settle 0.5 || return 1
  fi
  shot 09-menu-after-subtraction
  click_zone "${exit_zone[@]}"
}

rm -rf "$shots"
mkdir -p "$shots"
# Wine's first program in a session starts its desktop too, which a warm-up
# takes care of.
if [ ${#launcher[@]} -gt 0 ]; then
  "${launcher[@]}" cmd /c exit >/dev/null 2>&1 || true
fi
# No sound card here; the cues still last their second.
SDL_AUDIODRIVER=dummy "${launcher[@]}" "$program" &
program_pid=$!
window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name '.' 2>/dev/null | head -n1 || true)
if [ -z "$window" ]; then
  echo "countup showed no window within 20 seconds" >&2
  kill "$program_pid" 2>/dev/null || true
  exit 1
fi
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
window_origin_x=$X
window_origin_y=$Y
echo "   countup's window is at ($X, $Y), $WIDTH × $HEIGHT"
# Where the window was, for cutting the screenshots down to it.
echo "${WIDTH}x${HEIGHT}+$X+$Y" >"$shots/window-geometry"

status=0
demo_steps || status=1

# Exit should have ended it; whatever happens, nothing is left behind.
for _ in $(seq 50); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "   countup still ran after Exit; stopping it" >&2
  kill "$program_pid" 2>/dev/null || true
  status=1
fi
if wait "$program_pid" 2>/dev/null; then
  echo "   countup ended with exit code 0"
else
  echo "   countup ended with exit code $?" >&2
  status=1
fi
rm -f "$shots/.seen"
exit $status
