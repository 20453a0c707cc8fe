# The program's languages on the build side, read by the top CMakeLists.txt
# before any folder that needs them:
#
#   COUNTUP_LANGUAGES            the codes of po/LINGUAS, one catalogue po/<code>.po
#                                each (English, the pictures' own, is not listed)
#   countup_language_files(<var> <folder> <suffix>)
#                                <folder>/<code><suffix> for every language
#   countup_compile_catalogue(<po file> <mo file>)
#                                msgfmt, checking the catalogue on the way
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/../po/LINGUAS")
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/../po/LINGUAS" COUNTUP_LANGUAGES REGEX "^[a-z]")

function(countup_language_files var folder suffix)
  set(files "")
  foreach(code IN LISTS COUNTUP_LANGUAGES)
    list(APPEND files "${folder}/${code}${suffix}")
  endforeach()
  set(${var} "${files}" PARENT_SCOPE)
endfunction()

# A broken entry fails the build rather than showing a parent a wrong message.
# The program reads the compiled tables itself, so no platform needs libintl.
find_program(COUNTUP_MSGFMT msgfmt REQUIRED)

function(countup_compile_catalogue po mo)
  get_filename_component(folder "${mo}" DIRECTORY)
  add_custom_command(OUTPUT "${mo}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND "${COUNTUP_MSGFMT}" --check-format --check-header --check-domain -o "${mo}" "${po}"
    DEPENDS "${po}"
    COMMENT "Compiling the catalogue ${po}"
    VERBATIM)
endfunction()
