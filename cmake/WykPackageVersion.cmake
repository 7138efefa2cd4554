# The package's version, from the source tree as it stands when the package is
# made (not when the build was configured):
#   1.0.0                          a tree that is no git checkout (its state is not known)
#   1.0.0+git743.f07aca5           a checkout of commit f07aca5, the 743rd of its history
#   1.0.0+git743.f07aca5.modified  the same with local changes: a tracked file changed,
#                                  or a file git does not ignore that it does not track
# and its date: SOURCE_DATE_EPOCH where the caller has set it, else the time
# of the commit (the time it is made in a tree that is no checkout).
# Included by the install rules (the changelog, the metainfo's release), by
# CPack (the package's control data and SOURCE_DATE_EPOCH,
# cmake/WykPackageTools.cmake) and by cmake/WykReleaseDate.cmake (the version
# dialog's date) with WYK_SOURCE_DIR and WYK_BASE_VERSION set. Run as a script
# (cmake -DWYK_SOURCE_DIR=... -DWYK_BASE_VERSION=... -P this file) it prints
# the version.

# Sets out to the git program, or stops naming git's package where the tree
# is a checkout and git is missing; "" for a tree that is no checkout.
function(wyk_package_git out)
  set(${out} "" PARENT_SCOPE)
  if(NOT EXISTS "${WYK_SOURCE_DIR}/.git")
    return()
  endif()
  find_program(_git git NO_CACHE)
  if(NOT _git)
    message(FATAL_ERROR "The package's version is read from the git checkout, and git is missing: "
      "install the Debian package git (packages.txt lists it).")
  endif()
  set(${out} ${_git} PARENT_SCOPE)
endfunction()

# Sets out to the version.
function(wyk_package_version out)
  set(version ${WYK_BASE_VERSION})
  wyk_package_git(git)
  if(git)
    set(_git ${git} -C ${WYK_SOURCE_DIR})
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

# Sets out to the package's date in seconds since 1970: SOURCE_DATE_EPOCH
# where it is set, else the commit's time (git's committer date); "" in a tree
# that is no checkout.
function(wyk_source_date_epoch out)
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
  if(epoch STREQUAL "")
    wyk_package_git(git)
    if(git)
      execute_process(COMMAND ${git} -C ${WYK_SOURCE_DIR} log -1 --format=%ct OUTPUT_VARIABLE epoch
        RESULT_VARIABLE r OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(NOT r EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
        message(FATAL_ERROR "git cannot read the commit's date in ${WYK_SOURCE_DIR}")
      endif()
    endif()
  endif()
  set(${out} "${epoch}" PARENT_SCOPE)
endfunction()

# Sets out to the package's date in the format of string(TIMESTAMP), in UTC
# (the time it is made where it has none).
function(wyk_format_source_date out format)
  wyk_source_date_epoch(epoch)
  set(caller "$ENV{SOURCE_DATE_EPOCH}")
  if(NOT epoch STREQUAL "")
    # string(TIMESTAMP) gives the time of SOURCE_DATE_EPOCH where it is set.
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
  string(TIMESTAMP text "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${caller}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Writes the Debian changelog of the package, compressed as Debian keeps it,
# with the version and the package's date, readable by everyone whatever the
# caller's umask.
function(wyk_write_changelog file)
  wyk_package_version(version)
  wyk_format_source_date(date "%a, %d %b %Y %H:%M:%S +0000")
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
  file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# Writes the AppStream metainfo from its template, with the release: the
# package's version and date.
function(wyk_write_metainfo template file)
  wyk_package_version(WYK_RELEASE_VERSION)
  wyk_format_source_date(WYK_RELEASE_DATE "%Y-%m-%d")
  configure_file("${template}" "${file}" @ONLY)
  file(CHMOD "${file}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  wyk_package_version(version)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${version})
endif()
