# What `cmake --install` puts in place: the programs, each with a manual
# page made from its own --help (so that the two always say the same), the
# logo, and for a window program its menu entry and icons. A program joins
# with one line: panel_install_program(NAME [WINDOW] SUMMARY "what it is").
include(GNUInstallDirs)

set(PANEL_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(PANEL_ICON_SIZES 16 22 24 32 48 64 128 256)
# The folder under share/ where the programs find what they share; the
# programs know it as "panelsuite" (src/qt/user_folder.cpp).
set(PANEL_SHARED_DATA ${CMAKE_INSTALL_DATADIR}/panelsuite)

find_program(HELP2MAN help2man)
if(NOT HELP2MAN)
  message(WARNING "help2man not found: no manual pages (tools/setup-deps installs it)")
endif()

install(FILES ${PROJECT_SOURCE_DIR}/logo.jpg ${PANEL_DATA_DIR}/fwflasher-logo.jpg DESTINATION ${PANEL_SHARED_DATA})
# The same place in the build folder, so that a program run from there with
# --user-folder finds the logo beside it, as an installed one does.
configure_file(${PANEL_DATA_DIR}/fwflasher-logo.jpg ${PROJECT_BINARY_DIR}/${PANEL_SHARED_DATA}/fwflasher-logo.jpg COPYONLY)

function(panel_install_program name)
  cmake_parse_arguments(ARG "WINDOW" "SUMMARY" "" ${ARGN})
  target_compile_definitions(${name} PRIVATE PANEL_VERSION="${PROJECT_VERSION}")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  if(HELP2MAN)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${name}.1)
    set(extra ${PANEL_DATA_DIR}/man/${name}.h2m)
    set(include_extra)
    set(extra_depends)
    if(EXISTS ${extra})
      set(include_extra --include ${extra})
      set(extra_depends ${extra})
    endif()
    # The program is called by its bare name, so that the page shows no
    # build folder; --help needs no display.
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "PATH=$<TARGET_FILE_DIR:${name}>:$ENV{PATH}"
              ${HELP2MAN} --no-info --no-discard-stderr --section 1 --name ${ARG_SUMMARY}
              --version-string ${PROJECT_VERSION} ${include_extra} --output ${page} ${name}
      COMMAND gzip -9nf ${page}
      DEPENDS ${name} ${extra_depends}
      COMMENT "Manual page of ${name}"
      VERBATIM)
    add_custom_target(${name}_manual ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()

  if(ARG_WINDOW)
    install(FILES ${PANEL_DATA_DIR}/applications/${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size ${PANEL_ICON_SIZES})
      install(FILES ${PANEL_DATA_DIR}/icons/${size}x${size}/${name}.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
  endif()
endfunction()
