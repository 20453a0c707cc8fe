#!/usr/bin/env bash
# The browser tests in one engine: the Linux build's menu and pictures in
# English and in German as the references, then the page driven in that engine
# (page_driver.mjs, engines.mjs) by each suite, one after another, so that none
# slows another's timing: playing, offline, the child's language; or, given a
# suite's name, that suite alone (keyboard: page_keyboard.test.mjs; a11y: the
# accessibility suites, axe-core's rules on every screen and what Chromium
# gives a screen reader).
#
#   run.sh <native build folder> <web build folder> [chromium|firefox|webkit] [suite]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
native=$(cd "$1" && pwd)
web=$(cd "$2" && pwd)
engine=${3:-chromium}
suite=${4:-}
# Each engine and suite has a folder of its own: ctest may run them side by side.
work="$web/web-test/$engine${suite:+-$suite}"
rm -rf "$work"
mkdir -p "$work/screenshots" "$work/pictures" "$work/pictures-de" "$work/pictures-zh_TW"
"$native/tests/web/web_library_pictures" "$work/pictures"
"$native/tests/web/web_library_pictures" "$work/pictures-de" de
"$native/tests/web/web_library_pictures" "$work/pictures-zh_TW" zh_TW
# Only the playing suites compare the menu with the Linux build's.
if [ -z "$suite" ]; then
  "$here/../../tools/xvfb-session.sh" -- "$here/native-menu.sh" "$native/countup" "$work/native-menu.rgb"
  "$here/../../tools/xvfb-session.sh" -- "$here/native-menu.sh" "$native/countup" "$work/native-menu-de.rgb" \
    --language de
fi
export COUNTUP_WEB_DIR="$web/countup-web" COUNTUP_WEB_STAGE="$web/page" COUNTUP_WEB_WORK="$work" COUNTUP_SOUND_DIR="$native/sound"
export COUNTUP_MESSAGES_DIR="$native/messages"
export COUNTUP_ENGINE=$engine
cd "$here"
# TAP: every check with its outcome, readable in the ctest log.
case "$suite" in
  '') suites=(page_play.test.mjs page_offline.test.mjs page_language.test.mjs) ;;
  a11y) suites=(page_axe.test.mjs page_accessibility_tree.test.mjs) ;;
  *) suites=("page_$suite.test.mjs") ;;
esac
test=(node --test --test-concurrency=1 --test-reporter=tap "${suites[@]}")
if [ "$engine" = webkit ]; then
  # MiniBrowser is a window of its own: it needs a display.
  exec "$here/../../tools/xvfb-session.sh" -- "${test[@]}"
fi
exec "${test[@]}"
