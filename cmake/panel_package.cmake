# `cpack -G DEB` in the build folder makes one Debian package of everything
# `cmake --install` puts in place; dpkg-shlibdeps finds what the programs
# link against. tools/make-deb builds it and checks it with lintian.
set(CPACK_PACKAGE_NAME panelsuite)
set(CPACK_PACKAGE_VENDOR "panelsuite developers")
set(CPACK_PACKAGE_CONTACT "panelsuite developers <developers@panelsuite.example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator and firmware loader of a GSM security alarm panel")
set(CPACK_PACKAGE_DESCRIPTION
    "Desktop programs for installers and owners of a GSM security alarm panel.\n"
    "panelsetup reads the panel's configuration over a serial cable or a CSD\n"
    "modem call, edits its settings on seven tabs, writes them back, saves and\n"
    "loads configuration files and sends SMS commands through the modem.\n"
    "fwflasher uploads a firmware file (*.vyq) to the panel's boot loader;\n"
    "vyqtool makes and checks firmware files.\n"
    "panelsim runs a simulated panel on a pseudo-terminal for trying the\n"
    "programs without hardware.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Russian texts of the toolkit's own buttons and dialogs, and the font the
# window is laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")

# What every Debian package carries in its documentation folder.
set(PANEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/copyright DESTINATION ${PANEL_DOC_DIR})
set(PANEL_CHANGELOG ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${PANEL_CHANGELOG}
  COMMAND sh -c "gzip -9nc < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/data/debian/changelog ${PANEL_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog
  VERBATIM)
add_custom_target(panel_changelog ALL DEPENDS ${PANEL_CHANGELOG})
install(FILES ${PANEL_CHANGELOG} DESTINATION ${PANEL_DOC_DIR})

include(CPack)
