#!/usr/bin/env bash
# Cross-builds countup.exe and its zip for 64-bit Windows.
#
#   tools/windows/build.sh <native build folder> <Windows build folder>
#
# The native build draws the pictures and sounds (the generator runs here, not
# under Wine) and holds the window tests that drive countup.exe; the libraries
# come from tools/windows/deps.sh's cache.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
native=$1
windows=$2
jobs=${COUNTUP_JOBS:-2}
cd "$root"

start=$SECONDS
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native"
fi
cmake --build "$native" -j"$jobs" --target countup_art program_window_tests

prefix=$(bash tools/windows/deps.sh)
echo "   Windows libraries: $prefix ($(tr '\n' ' ' <"$prefix/versions.txt"))"

fresh=()
if [ -f "$windows/CMakeCache.txt" ] && ! grep -q "^COUNTUP_WINDOWS_PREFIX:[A-Z]*=$prefix$" "$windows/CMakeCache.txt"; then
  # Libraries of other versions: what was found in the old prefix is looked for anew.
  fresh=(--fresh)
fi
cmake "${fresh[@]}" -S . -B "$windows" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64.cmake" \
  -DCOUNTUP_WINDOWS_PREFIX="$prefix" \
  -DCMAKE_PREFIX_PATH="$prefix" \
  -DCOUNTUP_NATIVE_BUILD_DIR="$(cd "$native" && pwd)" \
  -DCOUNTUP_BENCH=OFF
cmake --build "$windows" -j"$jobs"
echo "   Windows build: $((SECONDS - start)) s"
