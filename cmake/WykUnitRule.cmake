# Checks that test files can share a compile unit (the rule at the top of
# tests/CMakeLists.txt): everything below a file's #include lines lies in one
# namespace named after the file, no anonymous namespace, and every macro the
# file defines is undefined again before its end.
#   cmake -DLIST=<file with one path a line> -DSTAMP=<file touched on success> -P WykUnitRule.cmake
set(_rule "A test file shares its compile unit with its neighbours, so everything below its #include lines
goes in one 'namespace <FileName> {', closed by '}  // namespace <FileName>' at the end of the file,
with no anonymous namespace and no macro left defined. The rule is at the top of tests/CMakeLists.txt.")

# Line number of the character at offset ${at} of ${text}.
function(_wyk_line_of text at out)
  string(SUBSTRING "${text}" 0 ${at} _before)
  string(REGEX MATCHALL "\n" _breaks "${_before}")
  list(LENGTH _breaks _n)
  math(EXPR _n "${_n} + 1")
  set(${out} ${_n} PARENT_SCOPE)
endfunction()

# Fails unless every line of ${text} is blank, a comment or a preprocessor line
# (and, if ${allow} is set, a line matching it).
function(_wyk_only_directives file text first_line where)
  string(REPLACE ";" "," _text "${text}")
  string(REPLACE "[" "(" _text "${_text}")
  string(REPLACE "]" ")" _text "${_text}")
  string(REPLACE "\n" ";" _lines "${_text}")
  set(_n ${first_line})
  foreach(_line IN LISTS _lines)
    string(STRIP "${_line}" _s)
    if(NOT _s STREQUAL "" AND NOT _s MATCHES "^(//|/\\*|\\*|#)")
      list(APPEND _errors "${file}:${_n}: code ${where}")
      set(_errors "${_errors}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR _n "${_n} + 1")
  endforeach()
endfunction()

file(STRINGS "${LIST}" _files)
set(_errors "")
foreach(_file IN LISTS _files)
  get_filename_component(_stem "${_file}" NAME_WE)
  file(READ "${_file}" _text)
  set(_text "\n${_text}")

  string(REGEX MATCH "\n[ \t]*namespace[ \t]*{" _anon "${_text}")
  if(_anon)
    string(FIND "${_text}" "${_anon}" _at)
    _wyk_line_of("${_text}" ${_at} _line)
    list(APPEND _errors "${_file}:${_line}: anonymous namespace")
    continue()
  endif()

  set(_open "\nnamespace ${_stem} {\n")
  set(_close "\n}  // namespace ${_stem}\n")
  string(FIND "${_text}" "${_open}" _open_at)
  string(FIND "${_text}" "${_close}" _close_at REVERSE)
  if(_open_at EQUAL -1 OR _close_at EQUAL -1 OR _close_at LESS _open_at)
    list(APPEND _errors "${_file}: no 'namespace ${_stem} {' ... '}  // namespace ${_stem}'")
    continue()
  endif()
  string(SUBSTRING "${_text}" 0 ${_open_at} _head)
  _wyk_only_directives("${_file}" "${_head}" 0 "above 'namespace ${_stem} {'")
  string(LENGTH "${_close}" _close_len)
  math(EXPR _tail_at "${_close_at} + ${_close_len}")
  string(SUBSTRING "${_text}" ${_tail_at} -1 _tail)
  _wyk_line_of("${_text}" ${_tail_at} _tail_line)
  _wyk_only_directives("${_file}" "${_tail}" ${_tail_line} "below '}  // namespace ${_stem}'")

  string(REGEX MATCHALL "\n[ \t]*#[ \t]*define[ \t]+[A-Za-z_][A-Za-z0-9_]*" _defines "${_text}")
  foreach(_define IN LISTS _defines)
    string(REGEX REPLACE ".*define[ \t]+" "" _macro "${_define}")
    if(NOT _text MATCHES "\n[ \t]*#[ \t]*undef[ \t]+${_macro}[ \t\n]")
      list(APPEND _errors "${_file}: macro ${_macro} is not #undef'd")
    endif()
  endforeach()
endforeach()

if(_errors)
  list(JOIN _errors "\n" _message)
  message(NOTICE "${_message}\n${_rule}")
  message(FATAL_ERROR "test files break the unity rule")
endif()
file(TOUCH "${STAMP}")
