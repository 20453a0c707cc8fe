#!/usr/bin/env bash
# Makes a delay-loading import library for one DLL from mingw's ordinary one:
# the same functions, but the DLL is loaded by the first call to one of them
# rather than before the program starts.
#
#   tools/windows/delay-lib.sh <nm> <dlltool> <import library> <DLL name> <output library>
set -euo pipefail

nm=$1
dlltool=$2
import_library=$3
dll=$4
out=$5

mkdir -p "$(dirname "$out")"

# Every function of the ordinary library, by the __imp_ pointer it defines.
{
  echo "LIBRARY $dll"
  echo "EXPORTS"
  "$nm" -g --defined-only "$import_library" | awk '$2 == "I" && $3 ~ /^__imp_/ { print substr($3, 7) }' | sort -u
} >"$out.def"
rm -f "$out"
"$dlltool" --input-def "$out.def" --dllname "$dll" --output-delaylib "$out"
