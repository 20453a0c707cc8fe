#!/usr/bin/env bash
# Builds countup for the browser into <web build>/countup-web/ (and a zip of it),
# from a configured native build whose art generator draws the pictures and sounds.
#
#   bash tools/web/build.sh <native build folder> <web build folder>
#
# The packages (emscripten) must be installed; tools/dev.sh web does that first.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
native=$(cd "$1" && pwd)
web=$2
jobs=${COUNTUP_JOBS:-2}
# Emscripten's optimising link step runs node scripts that need Debian's node modules.
export NODE_PATH=/usr/share/nodejs

cmake --build "$native" --target countup_art -j"$jobs"
prefix=$(bash "$root/tools/web/deps.sh" | tail -n1)
emcmake cmake -S "$root" -B "$web" -DCMAKE_BUILD_TYPE=Release \
  -DCOUNTUP_WEB_LIBRARIES="$prefix" -DCOUNTUP_NATIVE_BUILD_DIR="$native"
cmake --build "$web" -j"$jobs"
echo "countup for the browser: $(cd "$web" && pwd)/countup-web/ (and countup-web.zip)"
# What a browser downloads, as served plainly and as precompressed beside it.
(cd "$web/countup-web" && find . -type f ! -name '*.gz' ! -name '*.br' -printf '%P\n' | sort | while read -r f; do
  printf '  %-34s %9d bytes, %9d gzip, %9d brotli\n' "$f" "$(stat -c %s "$f")" "$(stat -c %s "$f.gz")" "$(stat -c %s "$f.br")"
done)
