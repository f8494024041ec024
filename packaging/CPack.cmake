# The Debian package, made by `cpack` in a configured build folder (see
# scripts/package). It holds what the install rules put under /usr, depends
# on the libraries dpkg-shlibdeps finds the programs linked with, the fonts
# the programs read from fixed paths (platform/draw/CFontTable.cpp) and
# xdg-utils (help and web pages open through xdg-open). The MIME, desktop
# and icon databases are refreshed by their own packages' dpkg triggers; the
# only maintainer script, postinst, loads the udev rule.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME q5)
set(CPACK_PACKAGE_VENDOR "Q5 editor developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Editor for the patches and performances of the Zarn Velorix Q5 synthesizer")
set(CPACK_PACKAGE_DESCRIPTION
    "Q5Edit edits patches and performances of the Zarn Velorix Q5 modular synthesizer over USB, \
and opens .vxp and .vxf documents from the desktop. A udev rule lets the desktop user open the \
instrument without root.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Q5 editor developers <q5@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
