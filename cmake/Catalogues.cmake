# countup_compile_catalogue(<po file> <mo file>)
#
# Compiles a gettext catalogue with msgfmt, checking it on the way (a broken
# entry fails the build rather than showing a parent a wrong message). The
# program reads the compiled tables itself, so no platform needs libintl.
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
