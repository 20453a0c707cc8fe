#!/usr/bin/env bash
# Runs a Windows program under Wine in countup's own Wine prefix, kept in the
# cache beside the Windows libraries so that it is made once (about 10 s) and
# the user's own ~/.wine is never touched. ctest starts the .exe tests through
# this (the toolchain's emulator); the window tests use it too.
#
#   tools/windows/wine-run.sh program.exe [arguments...]
#   tools/windows/wine-run.sh --prepare     only make the prefix and start its server
#   tools/windows/wine-run.sh --stop        end the prefix's server and its programs
set -euo pipefail

# COUNTUP_WINE_DPI: a Windows display resolution other than 96 dpi (Wine's
# LogPixels), in a prefix of its own so that the ordinary one stays at 96.
dpi=${COUNTUP_WINE_DPI:-}
export WINEPREFIX=${COUNTUP_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/countup/windows/wine-prefix${dpi:+-dpi$dpi}}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko download prompts: countup needs neither. No menu builder:
# it would copy every Start-menu shortcut an installer makes into the desktop
# menus of this machine's user.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

prepare() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.countup-ready" ]; then
      rm -rf "$WINEPREFIX"
      DISPLAY= wineboot -i >/dev/null 2>&1 </dev/null 9>&-
      # No sound card here: without this Wine's ALSA driver fills stderr.
      DISPLAY= wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >/dev/null 2>&1 </dev/null 9>&-
      if [ -n "$dpi" ]; then
        DISPLAY= wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 </dev/null 9>&-
      fi
      wineserver -w
      touch "$WINEPREFIX/.countup-ready"
    fi
    # A server that stays up between programs, started with no pipe of ours
    # open: a server started by the first program keeps that program's output
    # pipe open, and ctest then waits for it. Nor the lock: it would hold it.
    # The same holds for the services Wine's first program starts, so a fresh
    # server gets a first program of its own.
    if wineserver -p60 </dev/null >/dev/null 2>&1 9>&-; then
      wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
    fi
  ) 9>"$WINEPREFIX.lock"
}

if [ "${1:-}" = "--stop" ]; then
  # Wine's desktop belongs to the X display it first met: before a new X
  # session the server that knows an old one must go.
  if [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
  exit 0
fi
prepare
if [ "${1:-}" = "--prepare" ]; then
  exit 0
fi
exec wine "$@"
