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

# The libraries whose usage a set's headers need.
set(WYK_PCH_LIBS_QT Qt6::Widgets)
set(WYK_PCH_LIBS_GTEST GTest::gtest)

# wyk_precompile_headers(target QT|GTEST...): the standard headers and the named sets.
# The test targets (those with GTEST) that ask for the same sets share one header,
# compiled early by a target of its own with the first one's compile options and
# only the definitions the sets' libraries give (the compiler takes a header made
# with fewer definitions than its user has, not one with others). A product
# library keeps its own, as its private definitions differ (the platform layer's
# D-Bus one, which the app lacks). A header the compiler cannot take is named by
# -Winvalid-pch.
function(wyk_precompile_headers target)
  if(NOT WYK_PCH)
    return()
  endif()
  set(_headers ${WYK_PCH_STD})
  foreach(_set ${ARGN})
    list(APPEND _headers ${WYK_PCH_${_set}})
  endforeach()
  # g++ 12 takes std::string code inlined from a precompiled <string> for our
  # own and then reports its known false bounds warnings on string concatenation.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow)
  endif()
  if(NOT GTEST IN_LIST ARGN)
    target_precompile_headers(${target} PRIVATE ${_headers})
    return()
  endif()
  string(JOIN "_" _key ${ARGN})
  set(_owner wyk_test_pch_${_key})
  if(NOT TARGET ${_owner})
    set(_source ${CMAKE_CURRENT_BINARY_DIR}/${_owner}.cpp)
    file(CONFIGURE OUTPUT ${_source} CONTENT "// Compiles the precompiled header the test targets share.\n")
    add_library(${_owner} OBJECT ${_source})
    get_target_property(_options ${target} COMPILE_OPTIONS)
    target_compile_options(${_owner} PRIVATE ${_options})
    foreach(_set ${ARGN})
      target_link_libraries(${_owner} PRIVATE ${WYK_PCH_LIBS_${_set}})
    endforeach()
    target_precompile_headers(${_owner} PRIVATE ${_headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_owner})
endfunction()
