# The browser build with the system's Emscripten: its own toolchain file, found
# beside the emcc on the PATH (Debian's /usr/bin/emcc links into
# /usr/share/emscripten), so that a plain configure needs no emcmake wrapper.
find_program(COUNTUP_EMCC emcc REQUIRED)
file(REAL_PATH "${COUNTUP_EMCC}" emcc_file)
get_filename_component(emscripten_root "${emcc_file}" DIRECTORY)
include("${emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
