# `cpack -G DEB` in the build folder makes one Debian package of everything
# `cmake --install` puts in place; dpkg-shlibdeps finds what the programs
# link against. tools/make-deb builds it and checks it with lintian.
set(CPACK_PACKAGE_NAME panelsuite)
set(CPACK_PACKAGE_VENDOR "panelsuite developers")
set(CPACK_PACKAGE_CONTACT "panelsuite developers <developers@panelsuite.example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator and firmware loader of a GSM security alarm panel")
# Arguments of string(CONCAT) are never split at ";" as a list would be.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Desktop programs for installers and owners of a GSM security alarm panel.\n"
       "panelsetup, the configurator, reads the panel's configuration over a\n"
       "serial cable or a CSD modem call, edits its settings on seven tabs,\n"
       "writes them back, saves and loads configuration files and sends SMS\n"
       "commands through the modem. fwflasher, the firmware loader, uploads a\n"
       "firmware file (*.vyq) to the panel's boot loader. vyqtool makes and\n"
       "checks firmware files, and panelsim runs a simulated panel on a\n"
       "pseudo-terminal for trying the programs without hardware.")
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
install(FILES ${PROJECT_SOURCE_DIR}/data/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${CPACK_PACKAGE_NAME})
set(PANEL_CHANGELOG ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${PANEL_CHANGELOG}
  COMMAND sh -c "gzip -9nc < \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/data/debian/changelog ${PANEL_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog
  VERBATIM)
add_custom_target(panel_changelog ALL DEPENDS ${PANEL_CHANGELOG})
install(FILES ${PANEL_CHANGELOG} DESTINATION ${PANEL_DOC_DIR})

include(CPack)
