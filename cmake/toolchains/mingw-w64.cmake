# Cross build for 64-bit Windows with Debian's mingw-w64. The posix-threads
# compilers, because std::thread and the C++ runtime's locks need them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_ASM_NASM_COMPILER nasm)

# The libraries come from a private prefix only (tools/windows/deps.sh), never
# from the build machine; pkg-config too, also when the build configures itself
# again later without the caller's environment.
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
if(DEFINED ENV{COUNTUP_WINDOWS_PREFIX})
  set(COUNTUP_WINDOWS_PREFIX "$ENV{COUNTUP_WINDOWS_PREFIX}" CACHE PATH "The Windows libraries' prefix" FORCE)
elseif(NOT COUNTUP_WINDOWS_PREFIX)
  # tools/windows/deps.sh keeps the libraries of the current versions behind a
  # fixed name, so that a configured build follows a rebuild of the cache.
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache "$ENV{XDG_CACHE_HOME}")
  else()
    set(cache "$ENV{HOME}/.cache")
  endif()
  set(COUNTUP_WINDOWS_PREFIX "${cache}/countup/windows/current" CACHE PATH "The Windows libraries' prefix")
endif()
if(COUNTUP_WINDOWS_PREFIX)
  list(PREPEND CMAKE_FIND_ROOT_PATH "${COUNTUP_WINDOWS_PREFIX}")
  set(ENV{PKG_CONFIG_LIBDIR} "${COUNTUP_WINDOWS_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest starts the .exe tests through Wine, in countup's own Wine prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../../tools/windows/wine-run.sh")
