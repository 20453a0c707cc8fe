#!/usr/bin/env bash
# The browser tests in one engine: the Linux build's menu and pictures in
# English and in German as the references, then the page driven in that engine
# (page_driver.mjs, engines.mjs) by each suite, one after another, so that none
# slows another's timing: playing, offline, the child's language. With `a11y`,
# the accessibility suites instead: axe-core's rules on every screen, and what
# Chromium gives a screen reader.
#
#   run.sh <native build folder> <web build folder> [chromium|firefox|webkit] [a11y]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
native=$(cd "$1" && pwd)
web=$(cd "$2" && pwd)
engine=${3:-chromium}
suites=${4:-play}
# Each engine and kind of suite has a folder of its own: ctest may run them side by side.
case "$suites" in
  play) work="$web/web-test/$engine" ;;
  a11y) work="$web/web-test/$engine-a11y" ;;
  *) echo "usage: run.sh <native build folder> <web build folder> [engine] [a11y]" >&2; exit 2 ;;
esac
rm -rf "$work"
mkdir -p "$work/screenshots" "$work/pictures" "$work/pictures-de"
"$native/tests/web/web_library_pictures" "$work/pictures"
"$native/tests/web/web_library_pictures" "$work/pictures-de" de
if [ "$suites" = play ]; then
  "$here/../../tools/xvfb-session.sh" -- "$here/native-menu.sh" "$native/countup" "$work/native-menu.rgb"
  "$here/../../tools/xvfb-session.sh" -- "$here/native-menu.sh" "$native/countup" "$work/native-menu-de.rgb" \
    --language de
fi
export COUNTUP_WEB_DIR="$web/countup-web" COUNTUP_WEB_STAGE="$web/page" COUNTUP_WEB_WORK="$work" COUNTUP_SOUND_DIR="$native/sound"
export COUNTUP_MESSAGES_DIR="$native/messages"
export COUNTUP_ENGINE=$engine
cd "$here"
# TAP: every check with its outcome, readable in the ctest log.
if [ "$suites" = play ]; then
  test=(node --test --test-concurrency=1 --test-reporter=tap page_play.test.mjs page_offline.test.mjs
        page_language.test.mjs)
else
  test=(node --test --test-concurrency=1 --test-reporter=tap page_axe.test.mjs page_accessibility_tree.test.mjs)
fi
if [ "$engine" = webkit ]; then
  # MiniBrowser is a window of its own: it needs a display.
  exec "$here/../../tools/xvfb-session.sh" -- "${test[@]}"
fi
exec "${test[@]}"
