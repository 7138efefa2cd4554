# Debian's build flags, as dpkg-buildflags gives them for a package whose
# rules ask for every hardening feature (DEB_BUILD_MAINT_OPTIONS=hardening=+all):
# the checked forms of the C library's functions (_FORTIFY_SOURCE), the stack
# protector, the format checks, and the linker's -z relro and -z now; and, run
# from the source folder, its path mapped to "." in what the compiler writes
# (-ffile-prefix-map), so that binaries made in two folders are alike. Every
# program, library and test of the build takes them, ahead of the build type's
# flags, as CMake takes CFLAGS, CXXFLAGS and LDFLAGS, and the caller's
# DEB_BUILD_OPTIONS and DEB_*_APPEND go on through dpkg-buildflags. A build
# without optimisation (Debug) asks for noopt, as Debian's builds do: the
# checked forms need the optimiser. The fuzz build (clang with the address
# sanitizer) takes none of them.
if(WYK_FUZZ)
  set(_wyk_debian_flags_default OFF)
else()
  set(_wyk_debian_flags_default ON)
endif()
option(WYK_DEBIAN_BUILD_FLAGS "Build with Debian's hardening and path flags (dpkg-buildflags)"
  ${_wyk_debian_flags_default})
if(NOT WYK_DEBIAN_BUILD_FLAGS)
  return()
endif()

find_program(WYK_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT WYK_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "dpkg-buildflags not found: install the Debian package dpkg-dev (packages.txt lists it), "
    "or configure with -DWYK_DEBIAN_BUILD_FLAGS=OFF for a build without Debian's hardening")
endif()
set(_wyk_build_options "$ENV{DEB_BUILD_OPTIONS}")
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  string(APPEND _wyk_build_options " noopt")
endif()
foreach(_wyk_kind CPPFLAGS CFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env
      "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
      "DEB_BUILD_OPTIONS=${_wyk_build_options}" ${WYK_DPKG_BUILDFLAGS} --get ${_wyk_kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE _wyk_deb_${_wyk_kind} OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _wyk_status)
  if(NOT _wyk_status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${_wyk_kind} failed")
  endif()
endforeach()
# The build folder is mapped to "build" wherever it lies (after the source
# folder's map, so that it wins for a build folder inside the source tree):
# the compile units it holds (the batches, Qt's generated sources) are then
# named alike in every build.
set(_wyk_build_map "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
string(PREPEND CMAKE_C_FLAGS "${_wyk_deb_CPPFLAGS} ${_wyk_deb_CFLAGS} ${_wyk_build_map} ")
string(PREPEND CMAKE_CXX_FLAGS "${_wyk_deb_CPPFLAGS} ${_wyk_deb_CXXFLAGS} ${_wyk_build_map} ")
foreach(_wyk_kind EXE SHARED MODULE)
  string(PREPEND CMAKE_${_wyk_kind}_LINKER_FLAGS "${_wyk_deb_LDFLAGS} ")
endforeach()
message(STATUS "Debian's build flags: ${_wyk_deb_CPPFLAGS} ${_wyk_deb_CXXFLAGS} ${_wyk_deb_LDFLAGS}")
