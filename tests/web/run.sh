#!/usr/bin/env bash
# The browser tests: the Linux build's menu as the reference, then the page
# driven in the system's Chromium (page.test.mjs).
#
#   run.sh <native build folder> <web build folder>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
native=$(cd "$1" && pwd)
web=$(cd "$2" && pwd)
work="$web/web-test"
rm -rf "$work"
mkdir -p "$work/screenshots"
mkdir -p "$work/pictures"
"$native/tests/web/web_library_pictures" "$work/pictures"
"$here/../../tools/xvfb-session.sh" -- "$here/native-menu.sh" "$native/countup" "$work/native-menu.rgb"
export COUNTUP_WEB_DIR="$web/countup-web" COUNTUP_WEB_WORK="$work" COUNTUP_SOUND_DIR="$native/sound"
cd "$here"
# TAP: every check with its outcome, readable in the ctest log.
exec node --test --test-reporter=tap page.test.mjs
