#!/usr/bin/env bash
# Builds the library the browser build links (libjpeg-turbo) from Debian's
# source package with Emscripten, into a prefix kept outside the build tree and
# reused while the versions and this script stay the same; "web-deps" beside it
# names the one the web preset uses. Prints the prefix on its last line.
#
#   bash tools/web/deps.sh
set -euo pipefail

# All in one function: bash has read the whole script before any of it runs.
main() {
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/countup
  work=$cache/web-sources
  mkdir -p "$work"

  # Emscripten's link step runs node scripts that need Debian's node modules.
  export NODE_PATH=/usr/share/nodejs
  jobs=${COUNTUP_JOBS:-2}

  mapfile -t found < <(bash "$here/../debian-source.sh" "$work" libjpeg-turbo)
  declare -A src version
  for line in "${found[@]}"; do
    read -r pkg ver dir <<<"$line"
    src[$pkg]=$dir
    version[$pkg]=$ver
  done

  emcc_version=$(emcc --version | sed -n 1p)
  key=$(printf '%s\n' "${found[@]}" "$emcc_version" "$(cat "${BASH_SOURCE[0]}")" | sha256sum | cut -c1-16)
  prefix=$cache/web-deps-$key
  if [ -f "$prefix/.complete" ]; then
    ln -sfn "$prefix" "$cache/web-deps"
    echo "$prefix"
    return 0
  fi
  # Work trees on one machine share the cache: one builds, the others wait for
  # it and take its result.
  exec 9>"$prefix.lock"
  flock 9
  if [ -f "$prefix/.complete" ]; then
    ln -sfn "$prefix" "$cache/web-deps"
    echo "$prefix"
    return 0
  fi
  rm -rf "$prefix" "$prefix.build"
  mkdir -p "$prefix/include" "$prefix/lib"
  scratch=$prefix.build

  # CMake's size checks read the answer out of the compiled object, which does not
  # work on wasm objects: every type comes out as 9 bytes. The true wasm32 sizes are
  # given beforehand instead, so the checks are skipped.
  sizes=(
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
    -DHAVE_SIZEOF_INT64_T=TRUE -DSIZEOF_INT64_T=8 -DHAVE_SIZEOF_LONG=TRUE -DSIZEOF_LONG=4
    -DHAVE_SIZEOF_LONG_LONG=TRUE -DSIZEOF_LONG_LONG=8 -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8
    -DHAVE_SIZEOF_SIZE_T=TRUE -DSIZEOF_SIZE_T=4 -DHAVE_SIZEOF_SSIZE_T=TRUE -DSIZEOF_SSIZE_T=4
    -DHAVE_SIZEOF_WCHAR_T=TRUE -DSIZEOF_WCHAR_T=4 -DHAVE_SIZEOF_INT=TRUE -DSIZEOF_INT=4
    -DHAVE_SIZEOF_SHORT=TRUE -DSIZEOF_SHORT=2 -DHAVE_SIZEOF_DOUBLE=TRUE -DSIZEOF_DOUBLE=8
    -DHAVE_SIZEOF_FLOAT=TRUE -DSIZEOF_FLOAT=4 -DHAVE_SIZEOF_VOIDP=TRUE -DSIZEOF_VOIDP=4
    -DHAVE_SIZEOF_LOFF_T=TRUE -DSIZEOF_LOFF_T=8 -DHAVE_SIZEOF_OFF64_T=TRUE -DSIZEOF_OFF64_T=8
    -DHAVE_SIZEOF_INT64=TRUE -DSIZEOF_INT64=8
  )
  common=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
          -DBUILD_SHARED_LIBS=OFF -DCMAKE_FIND_ROOT_PATH="$prefix" "${sizes[@]}")

  echo "== libjpeg-turbo ${version[libjpeg-turbo]}" >&2
  emcmake cmake -S "${src[libjpeg-turbo]}" -B "$scratch/jpeg" "${common[@]}" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF >&2
  # Its install step would build the test programs, which do not link here.
  cmake --build "$scratch/jpeg" --target jpeg-static -j"$jobs" >&2
  cp "$scratch/jpeg/libjpeg.a" "$prefix/lib/"
  cp "${src[libjpeg-turbo]}"/{jpeglib.h,jmorecfg.h,jerror.h} "$scratch/jpeg/jconfig.h" "$prefix/include/"

  rm -rf "$scratch"
  touch "$prefix/.complete"
  ln -sfn "$prefix" "$cache/web-deps"
  echo "$prefix"
}

main "$@"
