# Install rules: `cmake --install build --prefix /usr` (with DESTDIR, or CPack's
# package, cmake/WykPackage.cmake) lays out the program, its private libraries
# and its resources in the GNUInstallDirs folders (cmake/WykInstallDirs.cmake),
# and the desktop's files: the menu entry, the icon in the hicolor theme, the
# AppStream metainfo and the manual pages. The build tree keeps its own layout,
# everything beside the program in build/bin.
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(WYK_APP_ID com.orvik.wykdesk)
set(WYK_PACKAGE_MAINTAINER "wykdesk developers <wykdesk@example.org>" CACHE STRING
  "The Maintainer of the package and of its changelog")

install(TARGETS wykdesk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The chart and HTTP libraries are the program's own, loaded by path.
install(TARGETS wyk_charts webpost LIBRARY DESTINATION ${WYK_INSTALL_LIBRARYDIR})
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/resource.rcm DESTINATION ${WYK_INSTALL_RESOURCEDIR})
# The progress dialogs' animations (Config/avi/*.gif) come from
# resources/Config when it holds any; the tool ships none, and the dialogs
# then show their bar.
if(EXISTS ${PROJECT_SOURCE_DIR}/resources/Config)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/Config DESTINATION ${WYK_INSTALL_RESOURCEDIR})
endif()

# The printer simulator goes in under a name of the package's own; stripped
# as install(TARGETS) strips, when the install asks for it.
install(PROGRAMS $<TARGET_FILE:printer-sim> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME wykdesk-printer-sim)
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\"
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/wykdesk-printer-sim\")
  endif()")

install(FILES ${_packaging}/${WYK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(_size 16 32 48 256)
  install(FILES ${_packaging}/icons/${WYK_APP_ID}-${_size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps RENAME ${WYK_APP_ID}.png)
endforeach()
install(FILES ${_packaging}/icons/${WYK_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages, compressed as Debian keeps them.
set(_man_pages "")
foreach(_page wykdesk.1 wykdesk-printer-sim.1)
  set(_gz ${CMAKE_BINARY_DIR}/packaging/${_page}.gz)
  add_custom_command(OUTPUT ${_gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9 -n -c ${_packaging}/man/${_page} > ${_gz}
    DEPENDS ${_packaging}/man/${_page} VERBATIM)
  list(APPEND _man_pages ${_gz})
endforeach()
add_custom_target(wyk_man_pages ALL DEPENDS ${_man_pages})
install(FILES ${_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The package's copyright, its changelog and the AppStream metainfo; the last
# two carry the version the tree gives when it is installed and the package's
# date, its commit's (cmake/WykPackageVersion.cmake).
install(FILES ${_packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(CODE "
  set(WYK_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(WYK_BASE_VERSION \"${PROJECT_VERSION}\")
  set(WYK_MAINTAINER \"${WYK_PACKAGE_MAINTAINER}\")
  set(WYK_ROOT \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/WykPackageVersion.cmake\")
  wyk_write_changelog(\"\${WYK_ROOT}/${CMAKE_INSTALL_DOCDIR}/changelog.gz\")
  wyk_write_metainfo(\"${_packaging}/${WYK_APP_ID}.metainfo.xml.in\"
    \"\${WYK_ROOT}/${CMAKE_INSTALL_DATADIR}/metainfo/${WYK_APP_ID}.metainfo.xml\")")

# What the install rules take from the build tree, and so what the package
# holds that is built: `cmake --build build --target wyk_package_files` builds
# these alone (./build.sh package), not the tests and benchmarks.
add_custom_target(wyk_package_files)
add_dependencies(wyk_package_files wykdesk wyk_charts webpost printer-sim wyk_resource wyk_man_pages)
