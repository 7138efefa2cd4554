# Precompiled headers: each Qt or GoogleTest target compiles the headers most of
# its files include once, not once per file. The lists name whole headers only,
# never our own files, so new sources need nothing here.
#
# ccache does not cache files compiled with a precompiled header unless it is
# told to be sloppy about them; a build that goes through ccache gets its speed
# from the cache instead, so the default follows the compiler launcher.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(_wyk_pch_default OFF)
else()
  set(_wyk_pch_default ON)
endif()
option(WYK_PCH "Precompile the common Qt, GoogleTest and standard headers" ${_wyk_pch_default})

set(WYK_PCH_STD <algorithm> <chrono> <cstdint> <filesystem> <fstream> <functional> <map> <memory> <string>
  <vector>)
set(WYK_PCH_QT <QApplication> <QComboBox> <QDialog> <QEvent> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit>
  <QObject> <QPushButton> <QString> <QTabWidget> <QTimer> <QTreeWidget> <QVBoxLayout> <QWidget>)
set(WYK_PCH_GTEST <gtest/gtest.h>)

# wyk_precompile_headers(target QT|GTEST...): the standard headers and the named sets.
function(wyk_precompile_headers target)
  if(NOT WYK_PCH)
    return()
  endif()
  set(_headers ${WYK_PCH_STD})
  foreach(_set ${ARGN})
    list(APPEND _headers ${WYK_PCH_${_set}})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${_headers})
  # g++ 12 takes std::string code inlined from a precompiled <string> for our
  # own and then reports its known false bounds warnings on string concatenation.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow)
  endif()
endfunction()
