# Writes the header of the build's release date, the package's date
# (cmake/WykPackageVersion.cmake: SOURCE_DATE_EPOCH, else the commit's), as the
# version dialog shows it, year/month/day; rewritten only when the date changes.
# A checkout on a machine without git takes the day of the build. Run at every
# build:
#   cmake -DWYK_SOURCE_DIR=... -DWYK_RELEASE_DATE_HEADER=... -P this file
include(${CMAKE_CURRENT_LIST_DIR}/WykPackageVersion.cmake)
find_program(_git git NO_CACHE)
if(EXISTS "${WYK_SOURCE_DIR}/.git" AND NOT _git AND "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  string(TIMESTAMP _date "%Y/%m/%d" UTC)
else()
  wyk_format_source_date(_date "%Y/%m/%d")
endif()
file(CONFIGURE OUTPUT "${WYK_RELEASE_DATE_HEADER}"
  CONTENT "// Written by cmake/WykReleaseDate.cmake.\n#pragma once\n#define WYK_RELEASE_DATE \"${_date}\"\n")
