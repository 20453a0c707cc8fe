#!/usr/bin/env bash
# The installer as a school's IT uses it, in a Wine prefix of the test's own: a
# silent install per machine, the installed program played to a reward from
# Program Files, the Start-menu shortcuts and the Apps and Features entry, an
# upgrade to a rebuilt package of a higher version (and no way back), and a
# silent uninstall that leaves no file and no registry entry behind.
#
#   tests/windows/msi_test.sh <countup.msi> <the countup.exe it holds> <its .wxs> <version> <window test program>
set -u
msi=$1
exe=$2
wxs=$3
version=$4
window_tests=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tools="$here/../../tools/windows"
wine_run="$tools/wine-run.sh"
# The package of a higher version is built unsigned, whatever the caller has set.
unset COUNTUP_SIGN_P12 COUNTUP_SIGN_PASS COUNTUP_SIGN_TIMESTAMP

. "$here/../checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/countup-msi.XXXXXX")
export COUNTUP_WINEPREFIX="$work/prefix"
cleanup() {
  "$wine_run" --stop
  rm -rf "$work"
}
trap cleanup EXIT

# A copy of the shared prefix, so that a failure never leaves countup installed
# in the prefix the other tests use.
COUNTUP_WINEPREFIX='' "$wine_run" --prepare
cp -a "${XDG_CACHE_HOME:-$HOME/.cache}/countup/windows/wine-prefix" "$COUNTUP_WINEPREFIX"
"$wine_run" --prepare
drive_c="$COUNTUP_WINEPREFIX/drive_c"
installed="$drive_c/Program Files/countup"

# uninstall_keys: the Apps and Features entries named countup.
uninstall_keys() {
  "$wine_run" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { key = $0 } $1 == "DisplayName" && $3 == "countup" { print key }'
}
# value <key> <name>: one value of a registry key.
value() {
  "$wine_run" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
    awk -v name="$2" '$1 == name { sub(/^ *[^ ]+ +[^ ]+ +/, ""); print }'
}
# msiexec <arguments...>: run in the work folder, where the packages lie.
msiexec() { (cd "$work" && "$wine_run" msiexec "$@" >/dev/null 2>&1); }
# packed <GUID>: the form Windows Installer writes GUIDs in under its own keys.
packed() {
  local g=${1//[\{\}-]/} out="" i
  out+=$(rev <<<"${g:0:8}")$(rev <<<"${g:8:4}")$(rev <<<"${g:12:4}")
  for i in 16 18 20 22 24 26 28 30; do out+=$(rev <<<"${g:i:2}"); done
  echo "$out"
}

echo "== the package's tables"
properties=$(msiinfo export "$msi" Property | tr -d '\r')
check "it installs per machine (ALLUSERS=1)" grep -qx $'ALLUSERS\t1' <<<"$properties"
check "its version is the project's, $version" grep -qx $'ProductVersion\t'"$version" <<<"$properties"
upgrade_code=$(awk -F'\t' '$1 == "UpgradeCode" { print $2 }' <<<"$properties")
check "it has an upgrade code" test -n "$upgrade_code"
check "its shortcut starts the installed file (not an advertised one)" \
  sh -c "msiinfo export '$msi' Shortcut | grep -q '\[#countup.exe\]'"

# registry_mentions: the lines of the registry that name countup or its
# upgrade code (as given and as Windows Installer packs it), once the server
# has written the registry to its files.
registry_mentions() {
  "$wine_run" --stop
  grep -ih -e countup -e "$(packed "$upgrade_code")" -e "${upgrade_code//[\{\}]/}" "$COUNTUP_WINEPREFIX"/*.reg | sort
}

echo "== a silent install"
find "$drive_c" | sort >"$work/files-before"
registry_mentions >"$work/registry-before"
cp "$msi" "$work/countup.msi"
msiexec /i countup.msi /qn
check "msiexec /i countup.msi /qn succeeds" test $? = 0
check "countup.exe is in Program Files\\countup, as built" cmp -s "$exe" "$installed/countup.exe"
check "its sound folder is beside it" test -f "$installed/sound/0.wav" -a -f "$installed/sound/1.wav"
check "the terms are beside it" test -f "$installed/COPYING" -a -f "$installed/CREDITS.md" -a -n "$(ls "$installed/licences")"
# Real Windows puts a per-machine shortcut in the common Start menu; Wine puts
# it in the user's.
shortcuts=$(find "$drive_c" -path '*/Start Menu/Programs/countup.lnk')
check "a Start-menu shortcut: ${shortcuts#"$drive_c"}" test "$(wc -l <<<"$shortcuts")" = 1 -a -n "$shortcuts"
check "the shortcut points at the installed program" \
  sh -c "strings -e l '$shortcuts' | grep -qi 'Program Files.countup.countup.exe' ||
         strings '$shortcuts' | grep -qi 'Program Files.countup.countup.exe'"
full=$(find "$drive_c" -path '*/Start Menu/Programs/countup (full screen).lnk')
check "a full-screen shortcut beside it" test "$(wc -l <<<"$full")" = 1 -a -n "$full"
check "it starts the installed program with --fullscreen" \
  sh -c "(strings -e l '$full'; strings '$full') | grep -q -- '--fullscreen' &&
         (strings -e l '$full'; strings '$full') | grep -qi 'Program Files.countup.countup.exe'"
quiet=$(find "$drive_c" -path '*/Start Menu/Programs/countup (no sound).lnk')
check "a no-sound shortcut beside them" test "$(wc -l <<<"$quiet")" = 1 -a -n "$quiet"
check "it starts the installed program with --no-sound" \
  sh -c "(strings -e l '$quiet'; strings '$quiet') | grep -q -- '--no-sound' &&
         (strings -e l '$quiet'; strings '$quiet') | grep -qi 'Program Files.countup.countup.exe'"
keys=$(uninstall_keys)
check "one Apps and Features entry" test -n "$keys" -a "$(wc -l <<<"$keys")" = 1
key=$(head -n1 <<<"$keys")
check "the entry's version is $version" test "$(value "$key" DisplayVersion)" = "$version"
check "the entry names the publisher" test -n "$(value "$key" Publisher)"
check "the entry offers no Change" test "$(value "$key" NoModify)" = 0x1
check "the entry removes countup silently when asked" \
  sh -c "echo '$(value "$key" UninstallString)' | grep -qi 'msiexec.exe /x{'"

echo "== the installed program played from Program Files"
cat >"$work/countup-installed" <<EOF
#!/bin/sh
exec "$wine_run" 'C:\\Program Files\\countup\\countup.exe'
EOF
chmod +x "$work/countup-installed"
COUNTUP_LAUNCH="$work/countup-installed" COUNTUP_LAUNCH_SOUND="$installed/sound" SDL_AUDIODRIVER=disk \
  "$tools/window-tests.sh" "$window_tests" "$installed/countup.exe" \
  --gtest_filter='ExerciseProgramTest.AChildSolvesAProblemGetsARewardAndGoesOnWithAKey:ExerciseProgramTest.TheRightCueSendsTheSoundFileToTheDevice'
check "one problem played to its reward, the cue heard from the installed sound folder, Exit" test $? = 0

echo "== an upgrade to a rebuilt package of a higher version"
IFS=. read -r major minor patch _ <<<"$version"
next="$major.$minor.$((patch + 1)).0"
mkdir -p "$work/rebuilt"
cp "$exe" "$work/rebuilt/countup.exe"
# A program file that differs from the installed one, as a newer one would.
printf 'rebuilt' >>"$work/rebuilt/countup.exe"
"$tools/pack.sh" msi "$wxs" "$work/countup-next.msi" "Program=$work/rebuilt/countup.exe" "Version=$next" >/dev/null
msiexec /i countup-next.msi /qn
check "msiexec /i of version $next succeeds" test $? = 0
keys=$(uninstall_keys)
check "still one Apps and Features entry" test -n "$keys" -a "$(wc -l <<<"$keys")" = 1
key=$(head -n1 <<<"$keys")
check "the entry's version is $next" test "$(value "$key" DisplayVersion)" = "$next"
check "the new program file is installed" cmp -s "$work/rebuilt/countup.exe" "$installed/countup.exe"
msiexec /i countup.msi /qn
check "the older package refuses to replace the newer one" test $? != 0
check "and the newer one stays, alone" test "$(uninstall_keys)" = "$key" -a "$(value "$key" DisplayVersion)" = "$next"

echo "== a silent uninstall"
msiexec /x "${key##*\\}" /qn
check "msiexec /x <product code> /qn succeeds" test $? = 0
check "no Apps and Features entry is left" test -z "$(uninstall_keys)"
check "Program Files\\countup is gone" test ! -e "$installed"
check "the shortcuts are gone" test -z "$(find "$drive_c" -name 'countup*.lnk')"
# Wine makes Windows Installer's own cache folder at its first install; every
# Windows has it. What it holds still counts.
find "$drive_c" ! -path "$drive_c/windows/Installer" | sort >"$work/files-after"
left=$(comm -13 "$work/files-before" "$work/files-after" | sed "s|^$drive_c||" | tr '\n' ' ')
check "no file or folder is left that was not there before: $left" test -z "$left"
registry_mentions >"$work/registry-after"
left=$(comm -13 "$work/registry-before" "$work/registry-after" | head -n 5)
check "no registry entry is left that names countup or its upgrade code: $left" test -z "$left"

checks_summary
