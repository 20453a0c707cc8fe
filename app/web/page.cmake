# Writes the page's index.html from its template, with the scripts of the page
# around the program written in (language_guess.js and loader.js beside the
# template: a file of their own would cost a round trip before the code is asked
# for), and the sizes of the files it loads, so that its loading bar counts real
# bytes: what the first frame needs (countup.js and countup.wasm, and a
# language's words and messages) and what is fetched after it (the rest).
# The page's own sentences in every language come from TEXTS (written by
# tools/web/page_texts.mjs from the compiled catalogues).
#   cmake -DTEMPLATE=index.html -DDIR=countup-web -DTEXTS=page_texts.json -P page.cmake
function(sizes_of out)
  set(json "")
  foreach(name IN LISTS ARGN)
    file(SIZE "${DIR}/${name}" size)
    if(json)
      string(APPEND json ", ")
    endif()
    string(APPEND json "\"${name}\": ${size}")
  endforeach()
  set(${out} "{ ${json} }" PARENT_SCOPE)
endfunction()

sizes_of(first countup.js countup.wasm)
file(GLOB_RECURSE later RELATIVE "${DIR}" "${DIR}/pictures/*" "${DIR}/sound/*")
list(SORT later)
sizes_of(later ${later})
file(GLOB language RELATIVE "${DIR}" "${DIR}/words/*" "${DIR}/messages/*")
list(SORT language)
sizes_of(language ${language})
file(READ "${TEMPLATE}" page)
get_filename_component(here "${TEMPLATE}" DIRECTORY)
set(scripts "")
foreach(script language_guess.js loader.js)
  file(READ "${here}/${script}" text)
  string(APPEND scripts "${text}")
endforeach()
# Their comments are for their readers: a slow connection need not fetch them.
string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "" scripts "${scripts}")
string(STRIP "${scripts}" scripts)
string(REPLACE "/*@COUNTUP_LOADER@*/" "${scripts}" page "${page}")
string(REPLACE "/*@COUNTUP_FILES@*/ { first: {}, later: {}, language: {} }"
       "{\n  first: ${first},\n  later: ${later},\n  language: ${language}\n}" page "${page}")
file(READ "${TEXTS}" texts)
string(STRIP "${texts}" texts)
string(REPLACE "/*@COUNTUP_TEXTS@*/ {}" "${texts}" page "${page}")
file(WRITE "${DIR}/index.html" "${page}")
