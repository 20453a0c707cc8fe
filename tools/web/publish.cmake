# Publishes the assembled page for a web server: every file but index.html and
# the service worker gets its content's hash in its name, so a server may let
# browsers keep it for good and a new version never meets an old file; index.html
# learns the new names, the service worker the version and its file list; and a
# gzip and a brotli copy go beside each file that they make smaller by at least
# a sixth, for servers that send those as they are. Files already compressed
# inside (the word packs are JPEG patches) would only be stored three times.
#
#   cmake -DDIR=<assembled page> -DOUT=<published page> -DGZIP=<gzip> -DBROTLI=<brotli>
#         -P publish.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var DIR OUT GZIP BROTLI)
  if(NOT ${var})
    message(FATAL_ERROR "publish.cmake: ${var} is not given")
  endif()
endforeach()

set(entries index.html service-worker.js)
# Files that name others: written after those they name, with their new names.
set(referrers manifest.webmanifest)

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${DIR}" "${DIR}/*")
list(SORT files)
foreach(entry IN LISTS entries)
  if(NOT entry IN_LIST files)
    message(FATAL_ERROR "publish.cmake: ${DIR} has no ${entry}")
  endif()
endforeach()
list(REMOVE_ITEM files ${entries} ${referrers})

file(REMOVE_RECURSE "${OUT}")

set(renames "")
# <file> named with the start of its content's SHA-256 <hash>.
function(hashed_name file hash out)
  string(SUBSTRING "${hash}" 0 12 hash)
  string(REGEX REPLACE "^(.*)(\\.[^./]*)$" "\\1.${hash}\\2" name "${file}")
  if(name STREQUAL file)
    set(name "${file}.${hash}")
  endif()
  set(${out} "${name}" PARENT_SCOPE)
endfunction()

# Names of renamed files where a file is named, as an attribute's value in the
# page (src="…", href="…") or a value in the manifest ("src": "…"), take the new
# names. Other mentions stay: the page's scripts look the plain names up in the
# published list, and a list keyed by plain names must keep its keys.
function(rename_within text_var)
  set(text "${${text_var}}")
  foreach(pair IN LISTS renames)
    string(REPLACE "=" ";" pair "${pair}")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(REPLACE "=\"${from}\"" "=\"${to}\"" text "${text}")
    string(REPLACE ": \"${from}\"" ": \"${to}\"" text "${text}")
  endforeach()
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

foreach(file IN LISTS files)
  file(SHA256 "${DIR}/${file}" hash)
  hashed_name("${file}" "${hash}" name)
  configure_file("${DIR}/${file}" "${OUT}/${name}" COPYONLY)
  list(APPEND renames "${file}=${name}")
endforeach()
foreach(file IN LISTS referrers)
  if(EXISTS "${DIR}/${file}")
    file(READ "${DIR}/${file}" text)
    rename_within(text)
    string(SHA256 hash "${text}")
    hashed_name("${file}" "${hash}" name)
    file(WRITE "${OUT}/${name}" "${text}")
    list(APPEND renames "${file}=${name}")
  endif()
endforeach()

# The version: the files' names carry their contents, and the two entries'
# own text is added, so that any change anywhere makes a new version.
set(addresses "")
set(file_list "")
foreach(pair IN LISTS renames)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(APPEND addresses "\"${from}\": \"${to}\", ")
  string(APPEND file_list "'${to}', ")
endforeach()
string(REGEX REPLACE ", $" "" addresses "${addresses}")
string(REGEX REPLACE "^'(.*)', $" "\\1" file_list "${file_list}")
file(READ "${DIR}/index.html" page)
file(READ "${DIR}/service-worker.js" worker)
string(SHA256 version "${renames}${page}${worker}")
string(SUBSTRING "${version}" 0 16 version)

rename_within(page)
set(marker "/*@COUNTUP_PUBLISHED@*/ null")
string(FIND "${page}" "${marker}" at)
if(at LESS 0)
  message(FATAL_ERROR "publish.cmake: index.html has no ${marker}")
endif()
string(REPLACE "${marker}" "{ version: \"${version}\", addresses: { ${addresses} } }" page "${page}")
file(WRITE "${OUT}/index.html" "${page}")

string(REPLACE "@COUNTUP_VERSION@" "${version}" worker "${worker}")
string(REPLACE "@COUNTUP_FILES@" "${file_list}" worker "${worker}")
file(WRITE "${OUT}/service-worker.js" "${worker}")

file(GLOB_RECURSE published LIST_DIRECTORIES false "${OUT}/*")
foreach(file IN LISTS published)
  execute_process(COMMAND "${GZIP}" -9 -n -k -f "${file}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${BROTLI}" -q 11 -k -f "${file}" COMMAND_ERROR_IS_FATAL ANY)
  file(SIZE "${file}" plain)
  foreach(copy "${file}.gz" "${file}.br")
    file(SIZE "${copy}" packed)
    math(EXPR packed_sixes "${packed} * 6")
    math(EXPR plain_fives "${plain} * 5")
    if(packed_sixes GREATER plain_fives)
      file(REMOVE "${copy}")
    endif()
  endforeach()
endforeach()
message(STATUS "published version ${version} in ${OUT}")
