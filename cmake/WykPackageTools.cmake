# Read by CPack before it makes the package (CPACK_PROJECT_CONFIG_FILE): stops,
# naming the Debian packages to install, where a tool the package needs is not
# on PATH (CPack itself would leave the Depends out without dpkg-shlibdeps, and
# stop on the first other tool it misses), and sets the package's version from
# the source tree as it stands and SOURCE_DATE_EPOCH from its commit
# (cmake/WykPackageVersion.cmake).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# Each tool and the Debian package that brings it; packages.txt lists them all.
set(_tools
  dpkg-shlibdeps dpkg-dev   # the Depends
  dpkg-architecture dpkg-dev
  file file                 # which files are programs and libraries
  readelf binutils
  objdump binutils
  strip binutils
  gzip gzip)
if(EXISTS "${CPACK_WYK_SOURCE_DIR}/.git")
  list(APPEND _tools git git)  # the version
endif()
set(_missing_tools "")
set(_missing_packages "")
while(_tools)
  list(POP_FRONT _tools _tool _package)
  find_program(_found ${_tool} NO_CACHE NO_DEFAULT_PATH PATHS ENV PATH)
  if(NOT _found)
    list(APPEND _missing_tools ${_tool})
    list(APPEND _missing_packages ${_package})
  endif()
  unset(_found)
endwhile()
if(_missing_packages)
  list(REMOVE_DUPLICATES _missing_packages)
  list(JOIN _missing_tools ", " _tools_text)
  list(JOIN _missing_packages " " _packages_text)
  message(FATAL_ERROR "Cannot make the package: ${_tools_text} not found. "
    "Install the Debian packages ${_packages_text} (packages.txt lists them): "
    "sudo apt-get install --no-install-recommends ${_packages_text}")
endif()

set(WYK_SOURCE_DIR ${CPACK_WYK_SOURCE_DIR})
set(WYK_BASE_VERSION ${CPACK_WYK_BASE_VERSION})
include(${CMAKE_CURRENT_LIST_DIR}/WykPackageVersion.cmake)
wyk_package_version(CPACK_PACKAGE_VERSION)
set(CPACK_DEBIAN_PACKAGE_VERSION ${CPACK_PACKAGE_VERSION})
# The package's time, as Debian's build tools set it where the caller has not:
# the commit's. CPack then gives every file of the package that time, and the
# install rules date the changelog and the metainfo's release by it.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  wyk_source_date_epoch(_epoch)
  if(NOT _epoch STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${_epoch})
  endif()
endif()
