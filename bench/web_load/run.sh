#!/usr/bin/env bash
# How fast the browser build reaches its first frame on a slow device, against a
# floor page that only draws the menu picture on a canvas (web_load.mjs).
#
#   bench/web_load/run.sh [WEB_BUILD_DIR] [NATIVE_BUILD_DIR] [RUNS] [LANGUAGE]
#
# Defaults: build-web, build, 5 runs, the page in English (LANGUAGE: ?lang=). Needs the browser tests' node packages
# (tools/dev.sh test installs them; else `npm ci` in tests/web) and Chromium.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
web=$(cd "${1:-$root/build-web}" && pwd)
native=$(cd "${2:-$root/build}" && pwd)
runs=${3:-5}
language=${4:-}
[ -f "$web/countup-web/index.html" ] || { echo "no page in $web/countup-web: bash tools/dev.sh web" >&2; exit 2; }
[ -f "$native/pictures/Imgmain.jpg" ] || { echo "no menu picture in $native/pictures" >&2; exit 2; }
if [ ! -d "$root/tests/web/node_modules/puppeteer-core" ]; then
  (cd "$root/tests/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >&2)
fi
exec node "$here/web_load.mjs" "$web/countup-web" "$native/pictures/Imgmain.jpg" "$runs" "$language"
