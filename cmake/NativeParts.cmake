# A cross build (Windows, browser) cannot run what it compiles, so it takes the
# generated pictures, sounds, icon and glyph table from a native build of the
# same sources, and its tests drive the native build's test programs. That
# build is configured here when it does not exist yet and brought up to date
# before anything of the cross build that embeds its files, so that a cross
# build works from a fresh clone on its own.
set(COUNTUP_NATIVE_BUILD_DIR "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "The native build whose generator draws the pictures, sounds and icon")
set(native "${COUNTUP_NATIVE_BUILD_DIR}")

# The toolchains point pkg-config at the cross libraries through the
# environment; the native build must find the machine's own.
set(native_env "${CMAKE_COMMAND}" -E env --unset=PKG_CONFIG_LIBDIR --unset=PKG_CONFIG_PATH
    --unset=CC --unset=CXX --unset=COUNTUP_WINDOWS_PREFIX)
if(NOT EXISTS "${native}/CMakeCache.txt")
  message(STATUS "Configuring the native build in ${native}")
  execute_process(
    COMMAND ${native_env} "${CMAKE_COMMAND}" -S "${PROJECT_SOURCE_DIR}" -B "${native}" -G "Unix Makefiles"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "The native build in ${native} could not be configured")
  endif()
endif()

# What the cross build and its tests read from there: the art and glyph table,
# the layout the demo clicks by, the window tests that drive countup.exe, and
# the browser tests' reference program and picture writer.
add_custom_target(native_parts
  COMMAND ${native_env} "${CMAKE_COMMAND}" --build "${native}" --target
          countup_art countup countup_layout_shell program_window_tests web_library_pictures
  COMMENT "Bringing the native build in ${native} up to date"
  VERBATIM)
