# The package's newest changelog entry must carry the project's version and
# release date, or the package, its software-centre entry and its manual page
# would name different releases.
#   cmake -DVERSION=1.0 -DDATE=2026-12-13 -DCHANGELOG=debian/changelog -P version_check.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${CHANGELOG}" lines)
list(GET lines 0 head)
if(NOT head MATCHES "^countup \\(([^)]+)\\)")
  message(FATAL_ERROR "debian/changelog: cannot read its first line: ${head}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog is at ${CMAKE_MATCH_1}, the project at ${VERSION}")
endif()

set(entry_date "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(day "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_3}")
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months "${CMAKE_MATCH_2}" month)
    math(EXPR month "${month} + 1")
    # Written as the release date is: year-month-day, two digits each.
    math(EXPR entry_date "${year} * 10000 + ${month} * 100 + ${day}")
    break()
  endif()
endforeach()
if(NOT DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "the release date ${DATE} is not written year-month-day")
endif()
math(EXPR release_date "${CMAKE_MATCH_1} * 10000 + ${CMAKE_MATCH_2} * 100 + ${CMAKE_MATCH_3}")
if(NOT entry_date EQUAL release_date)
  message(FATAL_ERROR "debian/changelog's entry for ${VERSION} is dated ${entry_date}, the release ${DATE}")
endif()
