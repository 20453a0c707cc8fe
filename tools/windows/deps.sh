#!/usr/bin/env bash
# Builds the libraries countup.exe links (SDL2, libjpeg-turbo, and googletest
# for the tests) as static libraries for 64-bit Windows, from Debian's own
# source packages, into a cache outside any build tree. A prefix is reused as
# long as the source versions and this script are the same; "current" beside
# it names the one the windows preset uses.
#
#   bash tools/windows/deps.sh      prints the prefix's folder
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/countup/windows
jobs=${COUNTUP_JOBS:-2}
toolchain="$root/cmake/toolchains/mingw-w64.cmake"
mkdir -p "$cache"

log() { printf '   %s\n' "$*" >&2; }

declare -A src ver
while read -r pkg version dir; do
  src[$pkg]=$dir
  ver[$pkg]=$version
done < <(bash "$root/tools/debian-source.sh" "$cache/sources" libsdl2 libjpeg-turbo)
gtest_version=$(dpkg-query -W -f='${Version}' googletest)

# Raise when the libraries are built another way, so that the cache is rebuilt.
recipe=3
key=$( {
  for p in libsdl2 libjpeg-turbo; do echo "$p ${ver[$p]}"; done
  echo "googletest $gtest_version"
  x86_64-w64-mingw32-g++-posix -dumpfullversion
  echo "recipe $recipe"
} | sha256sum | cut -c1-12)
prefix="$cache/prefix-$key"
if [ -f "$prefix/.complete" ]; then
  ln -sfn "$prefix" "$cache/current"
  echo "$prefix"
  exit 0
fi

# Work trees on one machine share the cache: one builds, the others wait for
# it and take its result. The scratch folder is the key's own, so that a build
# of other versions never works in the same folder.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  ln -sfn "$prefix" "$cache/current"
  echo "$prefix"
  exit 0
fi
scratch="$cache/build-$key"
rm -rf "$prefix" "$scratch"
mkdir -p "$prefix" "$scratch"
# pkg-config must see the private prefix and nothing of the build machine.
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=
export COUNTUP_WINDOWS_PREFIX="$prefix"

# cmake_lib <name> <source folder> [options...]
cmake_lib() {
  local name=$1 dir=$2 start=$SECONDS
  shift 2
  log "building $name for Windows"
  cmake -S "$dir" -B "$scratch/$name" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$scratch/$name.log" 2>&1 ||
    { tail -n 30 "$scratch/$name.log" >&2; exit 1; }
  cmake --build "$scratch/$name" -j"$jobs" >>"$scratch/$name.log" 2>&1 &&
    cmake --install "$scratch/$name" >>"$scratch/$name.log" 2>&1 ||
    { tail -n 30 "$scratch/$name.log" >&2; exit 1; }
  log "$name: $((SECONDS - start)) s"
}

# SDL2 with what countup uses: video, audio, events, timers, threads and the
# message box. No joysticks, haptics, sensors, battery, OpenGL, Vulkan or
# Direct3D drawing (the windows are drawn through their surfaces).
cmake_lib sdl2 "${src[libsdl2]}" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_STATIC_PIC=OFF \
  -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_RENDER_D3D=OFF
cmake_lib jpeg "${src[libjpeg-turbo]}" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DREQUIRE_SIMD=ON
cmake_lib googletest /usr/src/googletest -DINSTALL_GTEST=ON -DBUILD_GMOCK=OFF \
  -Dgtest_disable_pthreads=OFF

{
  for p in libsdl2 libjpeg-turbo; do echo "$p ${ver[$p]}"; done
  echo "googletest $gtest_version"
} >"$prefix/versions.txt"
# The terms of the libraries built into countup.exe travel with it.
mkdir -p "$prefix/share/licences"
for p in libsdl2 libjpeg-turbo; do
  cp "${src[$p]}/debian/copyright" "$prefix/share/licences/$p-${ver[$p]}.txt"
done
touch "$prefix/.complete"
rm -rf "$scratch" "$prefix.lock"
# Older prefixes are of no more use, once a day has passed: until then a work
# tree of another version on the same machine may still be building with one.
find "$cache" -maxdepth 1 -name 'prefix-*' ! -path "$prefix" -mmin +1440 -exec rm -rf {} +
ln -sfn "$prefix" "$cache/current"
echo "$prefix"
