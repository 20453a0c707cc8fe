# What the browser build needs before anything is built: C++ exceptions, and the
# library made by tools/web/deps.sh into a prefix of its own, under the name
# the native build finds it by.

# Emscripten leaves exceptions out unless asked; the program reports every
# failure by one, and without them each would end the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# tools/web/deps.sh keeps the libraries of the current versions behind a fixed name.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(cache "$ENV{XDG_CACHE_HOME}")
else()
  set(cache "$ENV{HOME}/.cache")
endif()
set(COUNTUP_WEB_LIBRARIES "${cache}/countup/web-deps" CACHE PATH "Prefix holding the WebAssembly build of libjpeg")
if(NOT EXISTS "${COUNTUP_WEB_LIBRARIES}/.complete")
  message(FATAL_ERROR "No WebAssembly libraries in ${COUNTUP_WEB_LIBRARIES}: bash tools/dev.sh setup web builds them")
endif()
include(cmake/NativeParts.cmake)

function(countup_web_library name file include)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION "${COUNTUP_WEB_LIBRARIES}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${COUNTUP_WEB_LIBRARIES}/${include}")
endfunction()
countup_web_library(JPEG::JPEG libjpeg.a include)
