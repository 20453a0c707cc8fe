#!/usr/bin/env bash
# Set-up, build, run and test countup on Debian 12, from a fresh machine on.
#
#   bash tools/dev.sh setup   install the Debian packages that are missing
#   bash tools/dev.sh build   configure and build in build/
#   bash tools/dev.sh run     setup + build, then start countup; with no display,
#                             show it working on a private X server and save
#                             screenshots in build/screenshots/
#   bash tools/dev.sh test    setup, then build and run every test twice: in build/
#                             and with the sanitizers in build-asan/; then the
#                             browser build and its tests in build-web/, then
#                             the Windows build's tests under Wine
#   bash tools/dev.sh windows setup, then cross-build countup.exe, its zip and its installer in
#                             build-windows/ (tools/windows/)
#   bash tools/dev.sh deb     setup, then build the Debian package into build-deb/
#                             and check it with lintian, appstreamcli and
#                             desktop-file-validate
#   bash tools/dev.sh web     setup, then build countup for the browser into
#                             build-web/countup-web/ (and build-web/countup-web.zip)
#
# Runs as root (as CI does) or through sudo; never asks anything.
# COUNTUP_BUILD_DIR names another folder than build/ (for trees shared by several
# people); the sanitized build then goes to that name with -asan added.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
build_dir=${COUNTUP_BUILD_DIR:-build}

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libcairo2-dev libfreetype-dev libjpeg62-turbo-dev libx11-dev
  googletest libgtest-dev libbenchmark-dev
  fonts-noto-color-emoji fonts-sil-andika fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick openbox sox
  clang-format clang-tidy
  debhelper dpkg-dev fakeroot lintian appstream desktop-file-utils gettext
)

# The Windows cross build and Wine, for tools/windows/; the installer's
# builder, its inspection tools and the signing tool.
windows_packages=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  wine wine64 nasm dpkg-dev
  wixl msitools osslsigncode openssl
)

jobs=2

say() { printf '\n== %s\n' "$*"; }

setup() { install_missing "${packages[@]}"; }

# install_missing <package>...: installs those that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  say "installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 update -q </dev/null
  "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# configure_and_build <folder> [cmake options...]
configure_and_build() {
  local dir=$1
  shift
  say "building in $dir"
  cmake -S . -B "$dir" "$@"
  cmake --build "$dir" -j"$jobs"
}

build() { configure_and_build "$build_dir"; }

# ------------------------------------------------------------------ the run demo

shots=${COUNTUP_SHOTS:-$root/$build_dir/screenshots}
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

# settle <seconds>: gives the program time to handle what was clicked; stops
# the demo early if the program has gone.
settle() {
  sleep "$1"
  if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "   countup has ended"
    return 1
  fi
}

# feedback_shows <picture>: whether the feedback area of the exercise screen
# shows that library picture now (as the build made it, within JPEG's noise).
feedback_shows() {
  local crop="$shots/.feedback.png" differ
  local area=("${zone_feedback[@]}")
  import -window root -crop "${area[2]}x${area[3]}+$((window_origin_x + area[0]))+$((window_origin_y + area[1]))" +repage "$crop"
  differ=$(compare -metric AE -fuzz 8% "$crop" "$root/$build_dir/pictures/$1.jpg" null: 2>&1 || true)
  rm -f "$crop"
  differ=${differ%% *}
  [ "${differ%%.*}" -lt 600 ] 2>/dev/null
}

# guess_number <problem>: tries the digits 1 to 9 until one is right; every cue
# holds the program for a second, so each guess waits for its picture to go.
right_shot_taken=0
wrong_shot_taken=0
guess_number() {
  local d zone
  for d in 1 2 3 4 5 6 7 8 9; do
    zone="zone_digit_$d[@]"
    click_zone "${!zone}"
    sleep 0.25
    if feedback_shows Img_prav; then
      if [ $right_shot_taken -eq 0 ]; then shot 03-right-answer-picture; right_shot_taken=1; fi
      settle 1.0 || return 1
      return 0
    fi
    if [ $wrong_shot_taken -eq 0 ] && feedback_shows Img_neprav; then
      shot 02-wrong-digit-picture
      wrong_shot_taken=1
    fi
    settle 1.0 || return 1
  done
  echo "   no digit was right for problem $1"
  return 0
}

# The steps a person takes through the program, one screen after another. The
# places are the hot zones of the screens, in their window's coordinates, as the
# build wrote them from the program's layout (build/layout.sh).
demo_steps() {
  # shellcheck source=/dev/null
  . "$root/$build_dir/layout.sh"
  local plus=("${zone_plus[@]}") minus=("${zone_minus[@]}") play=("${zone_play[@]}") exit_zone=("${zone_exit[@]}")
  local close=("${zone_close[@]}") level_up=("${zone_level_up[@]}")

  shot 00-menu
  click_zone "${plus[@]}"; settle 0.3 || return 0
  click_zone "${play[@]}"; settle 0.8 || return 0
  shot 01-exercise-first-problem

  # A child who guesses: one digit at a time, watching the picture that comes.
  # The right picture moves on to the next field; after the sum a reward shows,
  # and a key brings the next problem. Three problems of the first level.
  local problem field
  for problem in 1 2 3; do
    for field in 1 2 3; do
      guess_number "$problem" || return 0
    done
    settle 0.4 || return 0
    shot "04-problem-$problem-solved-with-a-reward"
    xdotool key space; settle 0.6 || return 0
    shot "05-problem-$((problem + 1))"
  done
  click_zone "${level_up[@]}"; settle 0.5 || return 0
  shot 06-exercise-level-2
  click_zone "${close[@]}"; settle 0.5 || return 0
  shot 07-menu-again

  click_zone "${minus[@]}"; settle 0.3 || return 0
  click_zone "${play[@]}"; settle 0.8 || return 0
  shot 08-subtraction-window
  local minus_window
  minus_window=$(timeout 5 xdotool search --onlyvisible --name '^Formminus$' | head -n1 || true)
  if [ -n "$minus_window" ]; then
    xdotool windowactivate --sync "$minus_window" key alt+F4 || true
    settle 0.5 || return 0
  fi
  shot 09-menu-after-subtraction
  click_zone "${exit_zone[@]}"
}

# Runs inside the private X server that tools/xvfb-session.sh provides. A step
# that fails is reported and the demo goes on; only a program that never shows
# a window fails the run.
demo_session() {
  set +e
  rm -rf "$shots"
  mkdir -p "$shots"
  # The Windows build plays countup.exe through Wine's launcher; Wine's first
  # program in a session starts its desktop too, which a warm-up takes care of.
  local program=${COUNTUP_DEMO_PROGRAM:-$root/$build_dir/countup} launcher=()
  if [ -n "${COUNTUP_DEMO_LAUNCHER:-}" ]; then
    launcher=("$COUNTUP_DEMO_LAUNCHER")
    "$COUNTUP_DEMO_LAUNCHER" cmd /c exit >/dev/null 2>&1 || true
  fi
  # No sound card here; the cues still last their second.
  SDL_AUDIODRIVER=dummy "${launcher[@]}" "$program" &
  program_pid=$!
  local window
  window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name '.' 2>/dev/null | head -n1 || true)
  if [ -z "$window" ]; then
    echo "countup showed no window within 20 seconds" >&2
    kill "$program_pid" 2>/dev/null || true
    return 1
  fi
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  window_origin_x=$X
  window_origin_y=$Y
  echo "   countup's window is at ($X, $Y), $WIDTH × $HEIGHT"

  demo_steps

  # Exit should have ended it; whatever happens, nothing is left behind.
  local i
  for i in $(seq 50); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$program_pid" 2>/dev/null; then
    echo "   countup still ran after Exit; stopping it"
    kill "$program_pid" 2>/dev/null || true
  fi
  wait "$program_pid" 2>/dev/null && echo "   countup ended with exit code 0" || echo "   countup ended with exit code $?"
  return 0
}

run() {
  setup
  build
  if [ ! -x "$build_dir/countup" ]; then
    echo "$build_dir/countup was not built" >&2
    exit 1
  fi
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec "$build_dir/countup"
  fi
  say "no display: showing countup on a private X server"
  "$root/tools/xvfb-session.sh" --wm -- "$root/tools/dev.sh" demo-session
  echo
  echo "Screenshots of the run are in $shots:"
  ls -1 "$shots"
}

# ------------------------------------------------------------------ the browser build

web_packages=(emscripten chromium python3 gzip xvfb xauth xdotool imagemagick)
web_dir=${COUNTUP_WEB_BUILD_DIR:-$build_dir-web}

web_setup() {
  local packages=("${web_packages[@]}")
  setup
}

web() {
  setup
  web_setup
  cmake -S . -B "$build_dir"
  bash tools/web/build.sh "$build_dir" "$web_dir"
  echo "Serve it with any static web server, for a try:"
  echo "  python3 -m http.server 8000 --bind 127.0.0.1 --directory $web_dir/countup-web"
  echo "and open http://127.0.0.1:8000/ in a browser."
}

# web_test <log>: the browser build and its tests in the system's Chromium; needs
# the native build (its art, its program for the reference menu).
web_test() {
  local log=$1
  web_setup
  say "building for the browser in $web_dir"
  bash tools/web/build.sh "$build_dir" "$web_dir" || return 1
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund) || return 1
  run_ctest "$web_dir" "$log"
}

# ------------------------------------------------------------------ Windows

windows_dir="$build_dir-windows"

windows() {
  setup
  install_missing "${windows_packages[@]}"
  bash "$root/tools/windows/build.sh" "$build_dir" "$windows_dir"
  say "no display: showing countup.exe under Wine on a private X server"
  local wine_run="$root/tools/windows/wine-run.sh"
  "$wine_run" --stop
  COUNTUP_DEMO_PROGRAM="$root/$windows_dir/countup.exe" COUNTUP_DEMO_LAUNCHER="$wine_run" \
    COUNTUP_SHOTS="$root/$windows_dir/screenshots" \
    "$root/tools/xvfb-session.sh" --wm -- "$root/tools/dev.sh" demo-session || true
  "$wine_run" --stop
  echo
  echo "Screenshots of the run are in $root/$windows_dir/screenshots."
  echo "The Windows zip is $root/$windows_dir/$(cd "$windows_dir" && ls countup-*-windows-x64.zip)"
  echo "The installer is $root/$windows_dir/$(cd "$windows_dir" && ls countup-*-x64.msi)"
}

# windows_tests <log>: the Windows build's suites under Wine (label windows).
windows_tests() {
  local log=$1
  say "building and testing for Windows in $windows_dir"
  install_missing "${windows_packages[@]}"
  bash "$root/tools/windows/build.sh" "$build_dir" "$windows_dir" || return 1
  bash "$root/tools/windows/wine-run.sh" --prepare
  run_ctest "$windows_dir" "$log" -L windows
}

# ------------------------------------------------------------------ tests

# run_ctest <folder> <log> [ctest options...]: runs the tests of a build; its
# summary line goes to <log>.
run_ctest() {
  local dir=$1 log=$2 status=0
  shift 2
  say "testing in $dir"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" "$@" 2>&1 | tee "$log" || status=$?
  return $status
}

# ------------------------------------------------------------------ style

# The C++ files of the tree: what git tracks, or every one when there is no git.
cpp_files() {
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -- '*.cpp' '*.h'
  else
    find app assets exercise menu minus platform tools tests bench -name '*.cpp' -o -name '*.h' | sort
  fi
}

# check_format: every file as clang-format (.clang-format) writes it.
check_format() {
  say "checking the format"
  local files
  mapfile -t files < <(cpp_files)
  clang-format --style=file --dry-run --Werror "${files[@]}" && echo "   ${#files[@]} files as .clang-format writes them"
}

# tidy_files: the program's own sources (not tests or benchmarks) that this
# branch changed since it left main; on main itself (CI on a merged tree), what
# the last commit changed. A changed header brings the source of the same name.
tidy_files() {
  git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
  local base
  base=$(git -C "$root" merge-base HEAD main 2>/dev/null || true)
  if [ -z "$base" ] || [ "$base" = "$(git -C "$root" rev-parse HEAD)" ]; then
    base=$(git -C "$root" rev-parse --verify -q HEAD^1 || true)
  fi
  [ -n "$base" ] || return 0
  {
    git -C "$root" diff --name-only "$base" HEAD
    git -C "$root" diff --name-only HEAD
  } | grep -E '^(app|assets|exercise|menu|minus|platform|tools)/.*\.(cpp|h)$' | sed 's/\.h$/.cpp/' | sort -u |
    while read -r f; do [ -f "$root/$f" ] && echo "$f"; done
}

# check_tidy <build folder>: clang-tidy (.clang-tidy) over the sources a change
# touched, every finding an error, so no change brings a new one. Only changed
# files: the whole program takes far longer than the few minutes this step may
# cost on two cores, and what nobody touched was checked when it was changed.
check_tidy() {
  local dir=$1 files
  say "checking with clang-tidy"
  mapfile -t files < <(tidy_files)
  if [ ${#files[@]} -eq 0 ]; then
    echo "   no program source changed"
    return 0
  fi
  run-clang-tidy -p "$dir" -quiet -j"$jobs" "${files[@]/#/$root/}" >"$dir/tidy.log" 2>&1
  if grep -qE '(warning|error):' "$dir/tidy.log"; then
    grep -E -A3 '(warning|error):' "$dir/tidy.log" | head -n 80
    echo "   clang-tidy has findings; all of them are in $dir/tidy.log"
    return 1
  fi
  echo "   ${#files[@]} changed files without a finding"
}

test_all() {
  setup
  local logs
  logs=$(mktemp -d)
  local plain=0 asan=0 style=0
  check_format || style=1
  configure_and_build "$build_dir" -DCOUNTUP_BENCH=ON || plain=1
  if [ $plain -eq 0 ]; then check_tidy "$build_dir" || style=1; fi
  if [ $plain -eq 0 ]; then run_ctest "$build_dir" "$logs/build" || plain=1; fi
  configure_and_build "$build_dir-asan" -DCOUNTUP_SANITIZE=ON -DCOUNTUP_BENCH=OFF || asan=1
  # The long random session and the slow exit loop have run once above; they
  # test the program's behaviour and X timing, and the sanitizers would only make
  # them slower (the session's heap check is off under them).
  if [ $asan -eq 0 ]; then run_ctest "$build_dir-asan" "$logs/asan" -LE 'soak|slow' || asan=1; fi
  local browser=0 win=0
  if [ $plain -eq 0 ]; then web_test "$logs/web" || browser=1; else browser=1; fi
  if [ $plain -eq 0 ]; then windows_tests "$logs/windows" || win=1; else win=1; fi

  if [ $style -eq 0 ]; then
    say "format and clang-tidy: clean"
  else
    say "format or clang-tidy: FAILED (see above)"
  fi
  say "summary: $build_dir/, $build_dir-asan/, $web_dir/, then $windows_dir/"
  local log
  for log in "$logs/build" "$logs/asan" "$logs/web" "$logs/windows"; do
    if [ -f "$log" ] && grep -q 'tests passed' "$log"; then
      grep 'tests passed' "$log" | tail -n1
    else
      echo "0% tests passed: $(basename "$log") did not build or did not run"
    fi
  done
  rm -rf "$logs"
  [ $plain -eq 0 ] && [ $asan -eq 0 ] && [ $style -eq 0 ] && [ $browser -eq 0 ] && [ $win -eq 0 ]
}

# ------------------------------------------------------------------ the package

# as_root <command...>: as root directly, otherwise through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Where the package lands; COUNTUP_DEB_DIR names another folder.
deb_dir=${COUNTUP_DEB_DIR:-$root/$build_dir-deb}

# deb_stage <folder>: a copy of the sources to build the package in, since
# dpkg-buildpackage writes its results beside the source folder and its
# scratch files into it. Uncommitted changes are taken along.
deb_stage() {
  local into=$1
  rm -rf "$into"
  mkdir -p "$into"
  if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard |
      while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
      tar -C "$root" --null -T - -cf - | tar -C "$into" -xf -
  else
    tar -C "$root" --exclude-vcs --exclude='./build*' --exclude="./$build_dir*" -cf - . | tar -C "$into" -xf -
  fi
}

# deb_check <folder>: the checks a distribution runs; each tool's output is
# shown, and any warning fails.
deb_check() {
  local dir=$1 status=0
  local deb changes unpacked=$dir/unpacked
  deb=$(ls "$dir"/countup_*.deb)
  changes=$(ls "$dir"/countup_*.changes)
  say "lintian"
  lintian --fail-on error,warning --display-info "$changes" || status=1
  rm -rf "$unpacked"
  dpkg-deb -x "$deb" "$unpacked"
  say "appstreamcli validate-tree --no-net"
  appstreamcli validate-tree --no-net --explain "$unpacked" || status=1
  say "desktop-file-validate"
  local complaints
  complaints=$(desktop-file-validate "$unpacked"/usr/share/applications/*.desktop 2>&1) || status=1
  if [ -n "$complaints" ]; then echo "$complaints"; status=1; else echo "(nothing to say)"; fi
  rm -rf "$unpacked"
  say "the package"
  ls -l "$dir"/*.deb
  dpkg-deb -f "$deb" Package Version Installed-Size Depends
  return $status
}

# Builds the package from the sources as they are, with the build dependencies
# debian/control names, into $deb_dir. DEB_BUILD_OPTIONS=nocheck skips the
# package's own run of the tests.
package() {
  setup
  local version stage
  version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
  stage="$deb_dir/countup-$version"
  rm -f "$deb_dir"/countup*.deb "$deb_dir"/countup_*.changes "$deb_dir"/countup_*.buildinfo
  deb_stage "$stage"
  local profiles=()
  case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
  if ! (cd "$stage" && dpkg-checkbuilddeps "${profiles[@]}" >/dev/null 2>&1); then
    say "installing the build dependencies of debian/control"
    (cd "$stage" && as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 \
      build-dep -y -q --no-install-recommends "${profiles[@]}" ./ </dev/null)
  fi
  say "building the package in $stage"
  (cd "$stage" && dpkg-buildpackage -us -uc -b -j"$jobs" "${profiles[@]}")
  rm -rf "$stage"
  deb_check "$deb_dir"
  echo
  echo "The package is in $deb_dir:"
  ls -1 "$deb_dir"/*.deb
}

case "${1:-}" in
  setup) setup ;;
  build) setup; build ;;
  run) run ;;
  test) test_all ;;
  windows) windows ;;
  deb) package ;;
  web) web ;;
  demo-session) demo_session ;;  # used by run, inside its X server
  *)
    echo "usage: bash tools/dev.sh setup|build|run|test|windows|deb|web" >&2
    exit 2
    ;;
esac
