# The folders the install rules (cmake/WykInstall.cmake) lay the program out
# in, by GNUInstallDirs: the programs in bin, the private libraries (the chart
# and HTTP libraries) in lib/wykdesk, the language file and Config in
# share/wykdesk. The program finds the last two relative to its own folder
# (core/common/ProgramFolder.h), so that an installed tree works under any
# prefix and DESTDIR.
include(GNUInstallDirs)
# The private libraries go below the multiarch library folder where the system
# has one, as Debian keeps them (lib/x86_64-linux-gnu/wykdesk), whatever prefix
# the build was configured with (GNUInstallDirs gives lib/<multiarch> only for
# the prefix /usr).
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(WYK_INSTALL_LIBRARYDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/wykdesk)
else()
  set(WYK_INSTALL_LIBRARYDIR ${CMAKE_INSTALL_LIBDIR}/wykdesk)
endif()
set(WYK_INSTALL_RESOURCEDIR ${CMAKE_INSTALL_DATADIR}/wykdesk)
foreach(_dir ${CMAKE_INSTALL_BINDIR} ${WYK_INSTALL_LIBRARYDIR} ${WYK_INSTALL_RESOURCEDIR})
  if(IS_ABSOLUTE "${_dir}")
    message(FATAL_ERROR "The install folders are relative to the prefix: ${_dir} is not")
  endif()
endforeach()
file(RELATIVE_PATH WYK_INSTALLED_DATA_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${WYK_INSTALL_RESOURCEDIR})
file(RELATIVE_PATH WYK_INSTALLED_LIBRARIES_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${WYK_INSTALL_LIBRARYDIR})
