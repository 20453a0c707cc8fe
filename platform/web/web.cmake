# What the browser build needs before anything is built: C++ exceptions, and the
# libraries made by tools/web/deps.sh into a prefix of their own, under the names
# the native build finds them by.

# Emscripten leaves exceptions out unless asked; the program reports every
# failure by one, and without them each would end the page.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(COUNTUP_WEB_LIBRARIES "" CACHE PATH "Prefix holding the WebAssembly builds of libjpeg and FreeType")
set(COUNTUP_NATIVE_BUILD_DIR "" CACHE PATH "A native build whose generator drew the pictures, sounds and icon")
if(NOT IS_DIRECTORY "${COUNTUP_WEB_LIBRARIES}/lib" OR NOT IS_DIRECTORY "${COUNTUP_NATIVE_BUILD_DIR}/pictures")
  message(FATAL_ERROR "The browser build needs COUNTUP_WEB_LIBRARIES and COUNTUP_NATIVE_BUILD_DIR; "
                      "tools/web/build.sh sets both.")
endif()

function(countup_web_library name file include)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION "${COUNTUP_WEB_LIBRARIES}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${COUNTUP_WEB_LIBRARIES}/${include}")
endfunction()
countup_web_library(JPEG::JPEG libjpeg.a include)
countup_web_library(PkgConfig::FREETYPE libfreetype.a include/freetype2)
