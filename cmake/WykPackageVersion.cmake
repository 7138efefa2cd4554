# The package's version, from the source tree as it stands when the package is
# made (not when the build was configured):
#   1.0.0                          a tree that is no git checkout (its state is not known)
#   1.0.0+git743.f07aca5           a checkout of commit f07aca5, the 743rd of its history
#   1.0.0+git743.f07aca5.modified  the same with local changes: a tracked file changed,
#                                  or a file git does not ignore that it does not track
# Included by the install rules (the changelog) and by CPack (the package's
# control data, cmake/WykPackageTools.cmake) with WYK_SOURCE_DIR and
# WYK_BASE_VERSION set. Run as a script (cmake -DWYK_SOURCE_DIR=...
# -DWYK_BASE_VERSION=... -P this file) it prints the version.

# Sets out to the version, or stops naming git's package where the tree is a
# checkout and git is missing.
function(wyk_package_version out)
  set(version ${WYK_BASE_VERSION})
  if(EXISTS "${WYK_SOURCE_DIR}/.git")
    find_program(WYK_GIT git NO_CACHE)
    if(NOT WYK_GIT)
      message(FATAL_ERROR "The package's version is read from the git checkout, and git is missing: "
        "install the Debian package git (packages.txt lists it).")
    endif()
    set(_git ${WYK_GIT} -C ${WYK_SOURCE_DIR})
    execute_process(COMMAND ${_git} rev-list --count HEAD OUTPUT_VARIABLE count
      RESULT_VARIABLE r1 OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${_git} rev-parse --short=7 HEAD OUTPUT_VARIABLE commit
      RESULT_VARIABLE r2 OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    execute_process(COMMAND ${_git} status --porcelain OUTPUT_VARIABLE changes
      RESULT_VARIABLE r3 ERROR_QUIET)
    if(NOT (r1 EQUAL 0 AND r2 EQUAL 0 AND r3 EQUAL 0))
      message(FATAL_ERROR "git cannot read the checkout ${WYK_SOURCE_DIR} for the package's version")
    endif()
    string(APPEND version "+git${count}.${commit}")
    if(NOT changes STREQUAL "")
      string(APPEND version ".modified")
    endif()
  endif()
  set(${out} ${version} PARENT_SCOPE)
endfunction()

# Writes the Debian changelog of the package, compressed as Debian keeps it,
# with the version and the date of the commit (the time it is made in a tree
# that is no checkout).
function(wyk_write_changelog file)
  wyk_package_version(version)
  set(date "")
  if(EXISTS "${WYK_SOURCE_DIR}/.git")
    execute_process(COMMAND ${WYK_GIT} -C ${WYK_SOURCE_DIR} log -1 --format=%aD
      OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(date STREQUAL "")
    string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  endif()
  set(note "Built from the wykdesk source tree")
  if(version MATCHES "\\.modified$")
    set(note "Built from a wykdesk source tree with local changes")
  endif()
  get_filename_component(dir "${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  string(REGEX REPLACE "\\.gz$" "" plain "${file}")
  file(WRITE "${plain}" "wykdesk (${version}) unstable; urgency=medium\n\n  * ${note}.\n\n"
    " -- ${WYK_MAINTAINER}  ${date}\n")
  execute_process(COMMAND gzip -9 -n -f "${plain}" RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "gzip could not compress ${plain}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  wyk_package_version(version)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${version})
endif()
