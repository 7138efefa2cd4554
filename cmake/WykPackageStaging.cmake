# Run by CPack on the package's files once the install rules have laid them
# out in its staging folder (CPACK_PRE_BUILD_SCRIPTS), before it packs them:
# every folder gets rwxr-xr-x, as Debian ships folders. The install rules give
# each file its mode, but the folders they and CPack create take theirs from
# the umask of the one who makes the package (rwx------ under umask 077).
file(GLOB_RECURSE _entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(_entry "${CPACK_TEMPORARY_DIRECTORY}" ${_entries})
  if(IS_DIRECTORY "${_entry}" AND NOT IS_SYMLINK "${_entry}")
    file(CHMOD "${_entry}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
