#!/usr/bin/env bash
# countup.exe started from a Downloads folder where a stranger has left DLLs
# named like the ones it uses: none of them may be loaded. A planted DLL leaves
# a mark when it is loaded; a probe that imports winmm.dll the ordinary way
# shows that Wine, told to prefer native DLLs, does load such a plant.
#
#   tests/windows/planted_dll_test.sh <countup.exe> <planted DLL> <probe.exe> <objdump>
set -u
exe=$1
planted=$2
probe=$3
objdump=$4
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wine_run="$here/../../tools/windows/wine-run.sh"

# Inside the X session: starts the program, waits for its window, ends it.
if [ "${5:-}" = "--in-session" ]; then
  "$wine_run" cmd /c exit >/dev/null 2>&1 || true
  "$wine_run" "$exe" &
  pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^countup$' 2>/dev/null | head -n1)
  # Time for the loads that come after the first window: timers, sound.
  sleep 2
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -n "$window" ]
  exit
fi

. "$here/../checks.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/countup-planted.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The DLLs Windows protects (its KnownDLLs) are always taken from System32;
# every other DLL countup.exe imports the ordinary way would be looked for
# beside it first.
known=(advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32 kernel32 msctf msvcrt
  normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore shell32 shlwapi user32 wldap32 ws2_32)
imports=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
check "countup.exe has an import table" test -n "$imports"
for dll in $imports; do
  check "$dll, imported the ordinary way, is a protected system DLL" \
    grep -qx "${dll%.dll}" <(printf '%s\n' "${known[@]}")
done

# A Downloads folder: the program, and plants named like the DLLs it uses late
# and like those SDL loads by name.
downloads="$work/Downloads"
mkdir -p "$downloads"
cp "$exe" "$downloads/countup.exe"
cp "$probe" "$downloads/winmm_probe.exe"
# No version.dll: Wine's own versions of Windows' protected DLLs import it, and
# Wine, which does not protect those, takes it from the program's folder before
# the program runs at all (a program importing only protected DLLs loads a
# planted one too). Windows takes their imports from System32.
plants="winmm avrt dsound"
for dll in $plants; do cp "$planted" "$downloads/$dll.dll"; done
overrides="$(echo "$plants" | tr ' ' ',')=n,b;mscoree,mshtml=;winemenubuilder.exe=d"
marks() { find "$downloads" -iname '*.loaded' -printf '%f '; }

"$wine_run" --prepare
WINEDLLOVERRIDES=$overrides "$wine_run" "$downloads/winmm_probe.exe" >/dev/null 2>&1
check "Wine loads a winmm.dll planted beside a program that imports it (marks: $(marks))" \
  test -n "$(find "$downloads" -iname 'winmm.dll.loaded')"
find "$downloads" -iname '*.loaded' -delete

"$wine_run" --stop
WINEDLLOVERRIDES=$overrides "$here/../../tools/xvfb-session.sh" --wm -- \
  "$here/planted_dll_test.sh" "$downloads/countup.exe" "$planted" "$probe" "$objdump" --in-session
check "countup.exe started beside the plants and showed its window" test $? = 0
"$wine_run" --stop
"$wine_run" --prepare
check "countup.exe loaded none of the planted DLLs (marks: $(marks))" test -z "$(marks)"

checks_summary
