# Writes the page's index.html from its template, with the sizes of the files it
# loads, so that its loading bar counts real bytes: what the first frame needs
# (countup.js and countup.wasm, and a language's words and messages) and what
# is fetched after it (the rest).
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
string(REPLACE "/*@COUNTUP_FILES@*/ { first: {}, later: {}, language: {} }"
       "{\n  first: ${first},\n  later: ${later},\n  language: ${language}\n}" page "${page}")
file(READ "${TEXTS}" texts)
string(STRIP "${texts}" texts)
string(REPLACE "/*@COUNTUP_TEXTS@*/ {}" "${texts}" page "${page}")
file(WRITE "${DIR}/index.html" "${page}")
