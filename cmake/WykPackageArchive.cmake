# Run by CPack on the package it has made (CPACK_POST_BUILD_SCRIPTS): the
# members of the .deb's ar archive (debian-binary, control.tar.gz,
# data.tar.gz) get the mode that dpkg-deb gives them, rw-r--r--. CPack writes
# the mode of the files it packed them from, which the umask of the one who
# makes the package sets, and two packages of one commit would differ by it.
foreach(_deb ${CPACK_PACKAGE_FILES})
  if(NOT _deb MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${_deb}" _size)
  # After the archive's magic, each member: a 60-byte header (its mode at 40,
  # eight bytes; its size at 48, ten), its data, a byte of padding after data
  # of an odd size.
  set(_at 8)
  while(_at LESS _size)
    file(READ "${_deb}" _header OFFSET ${_at} LIMIT 60)
    string(SUBSTRING "${_header}" 40 8 _mode)
    string(SUBSTRING "${_header}" 48 10 _length)
    string(STRIP "${_length}" _length)
    if(NOT _length MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${_deb}: no ar member header at byte ${_at}")
    endif()
    if(NOT _mode STREQUAL "100644  ")
      math(EXPR _mode_at "${_at} + 40")
      execute_process(COMMAND sh -c "printf '100644  ' | dd of=\"$1\" bs=1 seek=$2 conv=notrunc status=none"
        sh "${_deb}" ${_mode_at} RESULT_VARIABLE _result)
      if(NOT _result EQUAL 0)
        message(FATAL_ERROR "${_deb}: cannot set the mode of its member at byte ${_at}")
      endif()
    endif()
    math(EXPR _at "${_at} + 60 + ${_length} + ${_length} % 2")
  endwhile()
endforeach()
