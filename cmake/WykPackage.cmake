# The Debian package, made by CPack's DEB generator from the install rules
# (cmake/WykInstall.cmake) of this build, without building anew:
#   cpack --config build/CPackConfig.cmake -B DIR    (or: cmake --build build --target package)
# writes DIR/wykdesk_VERSION_ARCH.deb. Its Depends are what dpkg-shlibdeps finds
# for the libraries the programs link, and the packages the programs load
# without linking them (the Qt platform plugins) or draw with (the CJK font);
# the version is the source tree's as it stands then, and every file's time
# the commit's (cmake/WykPackageVersion.cmake), so that two packages of one
# commit are alike byte for byte.
# cmake/WykPackageTools.cmake checks first that the tools are there.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wykdesk)
set(CPACK_PACKAGE_VENDOR "wykdesk developers")
set(CPACK_PACKAGE_CONTACT "${WYK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "service tool for large-format inkjet printers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A field engineer links the PC to one large-format inkjet printer over the
LAN (TFTP over UDP) or a serial port and uses wykdesk to read and write the
printer's files, install firmware, run service procedures, watch live
monitors, and save reports and remote-diagnosis packages.
.
The package also holds wykdesk-printer-sim, a printer simulator that serves
a sample printer on the loopback address.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WYK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt, not linked: the platform plugins (X11 and Wayland); and the
# font with the glyphs of the Japanese, Korean and Chinese texts and of the
# fixed Japanese captions, which every language shows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk")
# Qt's own texts (the boxes' standard buttons) in the tool's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# For cmake/WykPackageTools.cmake, which CPack reads when it makes the package.
set(CPACK_WYK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_WYK_BASE_VERSION ${PROJECT_VERSION})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/WykPackageTools.cmake)
# Modes that do not follow the umask of the one who makes the package: of its
# folders, and of the members of the .deb.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/WykPackageStaging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/WykPackageArchive.cmake)
include(CPack)
