#!/usr/bin/env bash
# The Debian package as a school's administrator and a child meet it: built from
# the sources and checked (tools/debian_package.sh: lintian, appstreamcli,
# desktop-file-validate), installed with apt-get so its dependencies resolve,
# started by its desktop entry's command as a desktop session starts it, played
# through one problem to its reward with the cue heard from the installed sound
# folder, ended with Exit, and purged, leaving none of its files behind.
#
#   tests/deb/package_test.sh OUT_DIR PROGRAM_WINDOW_TESTS
#
# It installs a system package: it needs root or sudo without a password, and
# skips (exit 77) without them. The packages the build needs are installed
# before (bash tools/dev.sh setup deb); the test installs none of them.
set -u
out=${1:?usage: package_test.sh OUT_DIR PROGRAM_WINDOW_TESTS}
window_tests=${2:?usage: package_test.sh OUT_DIR PROGRAM_WINDOW_TESTS}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

. "$root/tools/apt_get.sh"
if ! can_be_root; then
  echo "skipped: installing a package needs root or sudo without a password"
  exit 77
fi

. "$root/tests/checks.sh"

installed=0
purge() {
  [ $installed = 1 ] || return 0
  apt_get purge countup >/dev/null && installed=0
}
trap purge EXIT

# The tests have run in the build already; the package's own run would repeat them.
echo "== building and checking the package"
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" bash "$root/tools/debian_package.sh" "$out"
check "the package builds and lintian, appstreamcli and desktop-file-validate pass" test $? = 0
deb=$(ls "$out"/countup_*_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { echo "no package was built"; exit 1; }

if dpkg-query -W -f='${Status}' countup 2>/dev/null | grep -q 'installed'; then
  echo "countup was installed before the test; it is purged first"
  apt_get purge countup >/dev/null
fi
echo "== installing $deb"
# apt-get takes a file only by a path with a slash.
case "$deb" in /*) ;; *) deb="./$deb" ;; esac
apt_get install "$deb" || { echo "FAILED: apt-get install"; exit 1; }
installed=1
files=$(mktemp)
dpkg -L countup >"$files"

# A desktop session's PATH, from the machine's own log-in defaults: root's
# PATH has no games folder, a user's has.
user_path=$(sed -n 's/^ENV_PATH[[:space:]]\+PATH=//p' /etc/login.defs)
user_path=${user_path:-/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games}
entry=/usr/share/applications/countup.desktop
# The entry's own command is the first Exec line; its actions follow with theirs.
command=$(sed -n 's/^Exec=//p' "$entry" | head -n1)
check "the desktop entry's command is a plain command" test -n "$command" -a "${command//[% ]/}" = "$command"
check "the full-screen action runs the same command, full screen" \
  sh -c "sed -n '/^\[Desktop Action fullscreen\]/,\$ s/^Exec=//p' '$entry' | grep -qx '$command --fullscreen'"
program=$(PATH=$user_path command -v "$command")
check "the command is found in a user's PATH" test -n "$program"
real=$(readlink -f "$program")
check "it is the program beside its sound folder" test -f "$(dirname "$real")/sound/0.wav" -a -f "$(dirname "$real")/sound/1.wav"
check "the program file is stripped" sh -c "file -L '$real' | grep -q ', stripped'"
check "the message box's own program is beside it, stripped" \
  sh -c "test -x '$(dirname "$real")/countup-box' && file -L '$(dirname "$real")/countup-box' | grep -q ', stripped'"
check "the package depends on the Pango that box draws with" \
  sh -c "dpkg-query -W -f='\${Depends}' countup | grep -q libpango"
check "the manual page is installed" test -f /usr/share/man/man6/countup.6.gz
for size in 16 24 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/countup.png
  check "the icon at $size pixels" test "$(identify -format '%m %wx%h' "$icon" 2>/dev/null)" = "PNG ${size}x${size}"
done

echo "== playing the installed program under Xvfb"
"$root/tools/xvfb-session.sh" -- env PATH="$user_path" COUNTUP_LAUNCH="$command" \
  COUNTUP_LAUNCH_SOUND="$(dirname "$real")/sound" SDL_AUDIODRIVER=disk \
  "$window_tests" --gtest_filter='ExerciseProgramTest.AChildSolvesAProblemGetsARewardAndGoesOnWithAKey:ExerciseProgramTest.TheRightCueSendsTheSoundFileToTheDevice'
check "one problem played to its reward, the cue heard from the installed sound folder, Exit" test $? = 0

echo "== purging"
apt_get purge countup || true
installed=0
check "the package is gone" sh -c "! dpkg-query -W -f='\${Status}' countup 2>/dev/null | grep -q installed"
left=""
while IFS= read -r path; do
  [ "$path" = "/." ] && continue
  if [ -d "$path" ] && [ ! -L "$path" ]; then
    # A folder stays only while another package or another file needs it.
    [ -n "$(ls -A "$path" 2>/dev/null)" ] || dpkg -S "$path" >/dev/null 2>&1 || left+="$path "
  elif [ -e "$path" ] || [ -L "$path" ]; then
    left+="$path "
  fi
done <"$files"
rm -f "$files"
check "nothing of the package is left behind" test -z "$left"
[ -z "$left" ] || echo "left behind: $left"

checks_summary
