#!/usr/bin/env bash
# What CMake's presets (CMakePresets.json) cannot do for countup on Debian 12:
# install the packages, build the cross builds' libraries, run the demo, and
# chain the workflows into the one test command CI runs.
#
#   bash tools/dev.sh run          build build/ and start countup; with no display,
#                                  play it on a private X server and save screenshots
#                                  in build/screenshots/
#   bash tools/dev.sh test         everything CI checks: the format and clang-tidy,
#                                  then the workflows native, asan, web, windows and
#                                  deb, one ctest summary line each
#   bash tools/dev.sh quick        day to day: the native and sanitizer tests without
#                                  the window, slow, soak and deb labels
#   bash tools/dev.sh windows      countup.exe, its zip and its installer in build-windows/, then
#                                  the demo under Wine (build-windows/screenshots/)
#   bash tools/dev.sh web          the browser folder build-web/countup-web/ (and its zip)
#   bash tools/dev.sh deb          the Debian package in build-deb/, checked with
#                                  lintian, appstreamcli and desktop-file-validate
#   bash tools/dev.sh screenshots  the README's pictures (data/screenshots/) anew
#   bash tools/dev.sh setup [run|test|web|windows|deb]
#                                  only what that command installs and prepares
#                                  (run when none is named); then any preset works:
#                                  cmake --workflow --preset <name>
#
# Runs as root (as CI does) or through sudo; never asks anything. Every command
# works from a fresh clone on its own, and fails when a step of it fails.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

say() { printf '\n== %s\n' "$*"; }

. "$root/tools/apt_get.sh"

# ------------------------------------------------------------------ packages

# The build dependencies debian/control names (the package's own build tool
# aside), so that the source builds with what its package builds with.
control_packages() {
  awk '
    /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, "") }
    on && /^[^ \t]/ { on = 0 }
    on { print }
  ' debian/control | tr ',' '\n' | sed -e 's/|.*//' -e 's/[[(<].*//' -e 's/[[:space:]]//g' |
    grep -v -e '^$' -e '^debhelper'
}

# packages_for <purpose>: what a command needs beyond a bare Debian 12.
packages_for() {
  # x11-xserver-utils: xrdb, with which the window tests set the desktop's font
  # resolution (its scale).
  local x=(xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick openbox)
  case "$1" in
    run) control_packages; printf '%s\n' build-essential "${x[@]}" ;;
    web)
      packages_for run
      # brotli for the published page's compressed copies; the three engines the
      # browser tests drive (WebKitGTK's driver brings its MiniBrowser along).
      printf '%s\n' emscripten chromium firefox-esr webkit2gtk-driver python3 gzip brotli nodejs
      # Debian's nodejs comes without npm; a node from elsewhere may bring its own.
      command -v npm >/dev/null || echo npm
      ;;
    windows)
      packages_for run
      printf '%s\n' g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
        wine wine64 nasm dpkg-dev googletest
      # The installer's builder, its inspection tools and the signing tool.
      printf '%s\n' wixl msitools osslsigncode openssl
      # A German session for the program under Wine, which takes the user's
      # languages from the session's locale and needs it generated.
      echo locales
      ;;
    # debhelper: the package's own build tool, which control_packages leaves out
    # and tools/debian_package.sh does not install.
    deb) packages_for run; printf '%s\n' debhelper dpkg-dev fakeroot lintian appstream desktop-file-utils ;;
    test)
      packages_for web
      packages_for windows
      packages_for deb
      printf '%s\n' clang-format clang-tidy libbenchmark-dev
      ;;
  esac
}

# install_missing <package>...: installs those that are not installed yet.
install_missing() {
  local missing=() p
  for p in $(printf '%s\n' "$@" | sort -u); do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  say "installing: ${missing[*]}"
  apt_get update
  apt_get install --no-install-recommends "${missing[@]}"
}

# The libraries the cross builds link, built once into ~/.cache/countup.
windows_libraries() { say "the Windows libraries"; echo "   $(bash tools/windows/deps.sh)"; }

# german_locale: de_DE.UTF-8 generated, for the Windows program's language test.
german_locale() {
  locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && return 0
  say "the German locale"
  as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  as_root locale-gen >/dev/null
}
web_libraries() { say "the WebAssembly libraries"; echo "   $(bash tools/web/deps.sh | tail -n1)"; }

# The browser tests' node modules, as package-lock.json pins them.
web_modules() {
  [ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] && return 0
  say "the browser tests' node modules"
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
}

# setup <purpose>: the packages and what else a command's presets expect.
setup() {
  local purpose=${1:-run}
  case "$purpose" in run | test | web | windows | deb) ;; *) usage ;; esac
  mapfile -t wanted < <(packages_for "$purpose")
  install_missing "${wanted[@]}"
  case "$purpose" in
    web) web_libraries; web_modules ;;
    windows) windows_libraries; german_locale ;;
    test) web_libraries; web_modules; windows_libraries; german_locale ;;
  esac
}

# ------------------------------------------------------------------ running

# demo <screenshot folder> <program> [launcher]: the demo on a private X server
# with a window manager, after the native build made what it reads.
demo() {
  cmake --build --preset program
  "$root/tools/xvfb-session.sh" --wm -- "$root/tools/demo.sh" "$root/build" "$@"
}

run() {
  setup run
  cmake --preset native
  cmake --build --preset program
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec build/countup
  fi
  say "no display: showing countup on a private X server"
  demo "$root/build/screenshots" "$root/build/countup"
  echo
  echo "Screenshots of the run are in $root/build/screenshots:"
  ls -1 build/screenshots
}

# The README's two pictures, cut to the window from a demo run and kept small.
screenshots() {
  setup run
  cmake --preset native
  local shots=build/screenshots geometry
  demo "$root/$shots" "$root/build/countup"
  geometry=$(cat "$shots/window-geometry")
  mkdir -p data/screenshots
  # Half size in 256 colours: a few tens of kilobytes each, and still sharp.
  convert "$shots/00-menu.png" -crop "$geometry" +repage -resize 50% -strip -colors 256 \
    PNG8:data/screenshots/menu.png
  convert "$shots/04-problem-1-solved-with-a-reward.png" -crop "$geometry" +repage -resize 50% -strip -colors 256 \
    PNG8:data/screenshots/solved-with-a-reward.png
  ls -l data/screenshots
}

web() {
  setup web
  cmake --preset web
  cmake --build --preset web
  # What a browser downloads, as served plainly and as precompressed beside it.
  # A file that compresses poorly has no copies: it is sent as it is.
  (cd build-web/countup-web && find . -type f ! -name '*.gz' ! -name '*.br' -printf '%P\n' | sort | while read -r f; do
    printf '  %-38s %9d bytes, %9s gzip, %9s brotli\n' "$f" "$(stat -c %s "$f")" \
      "$(stat -c %s "$f.gz" 2>/dev/null || echo -)" "$(stat -c %s "$f.br" 2>/dev/null || echo -)"
  done)
  echo "Serve it with any static web server, for a try:"
  echo "  python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/countup-web"
  echo "and open http://127.0.0.1:8000/ in a browser."
}

windows() {
  setup windows
  cmake --preset windows
  cmake --build --preset windows
  say "no display: showing countup.exe under Wine on a private X server"
  local wine_run="$root/tools/windows/wine-run.sh" status=0
  # Wine's desktop belongs to the X server it first met.
  "$wine_run" --stop
  demo "$root/build-windows/screenshots" "$root/build-windows/countup.exe" "$wine_run" || status=$?
  "$wine_run" --stop
  echo
  echo "Screenshots of the run are in $root/build-windows/screenshots."
  echo "The Windows zip is $(ls "$root"/build-windows/countup-*-windows-x64.zip)"
  echo "The installer is $(ls "$root"/build-windows/countup-*-x64.msi)"
  return $status
}

# ------------------------------------------------------------------ style

# The C++ files of the tree: what git tracks, or every one when there is no git.
cpp_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -- '*.cpp' '*.h'
  else
    find app assets exercise language menu minus platform tools tests bench -name '*.cpp' -o -name '*.h' | sort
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
  git rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
  local base
  base=$(git merge-base HEAD main 2>/dev/null || true)
  if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
    base=$(git rev-parse --verify -q HEAD^1 || true)
  fi
  [ -n "$base" ] || return 0
  {
    git diff --name-only "$base" HEAD
    git diff --name-only HEAD
  } | grep -E '^(app|assets|exercise|language|menu|minus|platform|tools)/.*\.(cpp|h)$' | sed 's/\.h$/.cpp/' | sort -u |
    while read -r f; do [ -f "$f" ] && echo "$f"; done
}

# check_tidy: clang-tidy (.clang-tidy) over the sources a change touched, as
# the native build compiles them, every finding an error, so no change brings a
# new one. Only changed files: the whole program takes far longer than the few
# minutes this step may cost on two cores, and what nobody touched was checked
# when it was changed.
check_tidy() {
  local files
  say "checking with clang-tidy"
  mapfile -t files < <(tidy_files)
  if [ ${#files[@]} -eq 0 ]; then
    echo "   no program source changed"
    return 0
  fi
  run-clang-tidy -p build -quiet -j2 "${files[@]/#/$root/}" >build/tidy.log 2>&1
  if grep -qE '(warning|error):' build/tidy.log; then
    grep -E -A3 '(warning|error):' build/tidy.log | head -n 80
    echo "   clang-tidy has findings; all of them are in build/tidy.log"
    return 1
  fi
  echo "   ${#files[@]} changed files without a finding"
}

# ------------------------------------------------------------------ tests

# workflows <preset>...: runs each workflow preset, every one even when one
# before it failed, and ends with the summary line each one's ctest printed.
# Fails if any failed.
workflows() {
  local logs preset failed=0
  logs=$(mktemp -d)
  for preset in "$@"; do
    say "cmake --workflow --preset $preset"
    if [ "$preset" = windows ]; then tools/windows/wine-run.sh --prepare; fi
    cmake --workflow --preset "$preset" 2>&1 | tee "$logs/$preset" || failed=1
    if [ "$preset" = native ] && [ "${check_style:-0}" = 1 ]; then check_tidy || style_failed=1; fi
  done
  say "summary"
  for preset in "$@"; do
    local line
    line=$(grep -E '[0-9]+% tests passed' "$logs/$preset" | tail -n1 || true)
    printf '%-8s %s\n' "$preset:" "${line:-did not build or did not run}"
  done
  rm -rf "$logs"
  return $failed
}

test_all() {
  setup test
  style_failed=0
  check_style=1
  check_format || style_failed=1
  local status=0
  workflows native asan web windows deb || status=1
  if [ $style_failed -eq 0 ]; then
    echo "style:   the format and clang-tidy are clean"
  else
    echo "style:   FAILED (the format or clang-tidy, above)"
    status=1
  fi
  return $status
}

quick() {
  setup run
  workflows quick-native quick-asan
}

# ------------------------------------------------------------------ the package

# Where the package lands; COUNTUP_DEB_DIR names another folder.
deb_dir=${COUNTUP_DEB_DIR:-$root/build-deb}

# The package from the sources as they are, into $deb_dir, after the packages
# it builds with (tools/debian_package.sh builds and checks it, installing
# nothing). DEB_BUILD_OPTIONS=nocheck skips the package's own run of the tests.
package() {
  setup deb
  local profiles=()
  case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
  if ! dpkg-checkbuilddeps "${profiles[@]}" debian/control >/dev/null 2>&1; then
    say "installing the build dependencies of debian/control"
    apt_get build-dep --no-install-recommends "${profiles[@]}" ./
  fi
  bash tools/debian_package.sh "$deb_dir"
}

usage() {
  sed -n '/^#   bash/,/^#$/p' "${BASH_SOURCE[0]}" | sed 's/^#//' >&2
  exit 2
}

case "${1:-}" in
  run) run ;;
  test) test_all ;;
  quick) quick ;;
  windows) windows ;;
  web) web ;;
  deb) package ;;
  screenshots) screenshots ;;
  setup) setup "${2:-run}" ;;
  *) usage ;;
esac
