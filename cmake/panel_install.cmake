# What `cmake --install` puts in place: the programs, each with a manual
# page made from its own --help (so that the two always say the same), the
# logo, and for a window program its menu entry and icons. A program joins
# with one line: panel_install_program(NAME [WINDOW] [TRANSLATED] SUMMARY
# "what it is"); TRANSLATED: it speaks Russian, Ukrainian and English
# (--lang), and gets a manual page in each.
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
# --user-folder finds its logo beside it, as an installed one does.
configure_file(${PROJECT_SOURCE_DIR}/logo.jpg ${PROJECT_BINARY_DIR}/${PANEL_SHARED_DATA}/logo.jpg COPYONLY)
configure_file(${PANEL_DATA_DIR}/fwflasher-logo.jpg ${PROJECT_BINARY_DIR}/${PANEL_SHARED_DATA}/fwflasher-logo.jpg COPYONLY)

# The manual page of a program in one language ("en", "ru", "uk"): made by
# help2man from the program's --help in that language with the page's own
# sections from data/man/[LANG/]NAME.h2m; its headings in the language.
# English is the page of section 1 itself, the others go under their
# language's folder, where man finds them for the user's locale.
function(panel_manual_page name summary language)
  if(language STREQUAL "en")
    set(target ${name}_manual)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/man)
    set(extra ${PANEL_DATA_DIR}/man/${name}.h2m)
    set(destination ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    set(target ${name}_manual_${language})
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/man/${language})
    set(extra ${PANEL_DATA_DIR}/man/${language}/${name}.h2m)
    set(destination ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  set(page ${folder}/${name}.1)
  set(include_extra)
  set(extra_depends)
  if(EXISTS ${extra})
    set(include_extra --include ${extra})
    set(extra_depends ${extra})
  endif()
  # The English page is named by SUMMARY, the others by their own [NAME].
  set(options --name ${summary})
  if(NOT language STREQUAL "en")
    set(options)
  endif()
  if(ARG_TRANSLATED)
    list(APPEND options --help-option "--lang=${language} --help" --version-option "--lang=${language} --version")
  endif()
  # The program is called by its bare name, so that the page shows no
  # build folder; --help needs no display.
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "PATH=$<TARGET_FILE_DIR:${name}>:$ENV{PATH}"
            ${HELP2MAN} --no-info --no-discard-stderr --locale C.UTF-8 --section 1
            --version-string ${PROJECT_VERSION} ${options} ${include_extra} --output ${page} ${name}
    COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DLANGUAGE=${language}
            -P ${PROJECT_SOURCE_DIR}/cmake/panel_manual_headings.cmake
    COMMAND gzip -9nf ${page}
    DEPENDS ${name} ${extra_depends} ${PROJECT_SOURCE_DIR}/cmake/panel_manual_headings.cmake
    COMMENT "Manual page of ${name} (${language})"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${destination})
endfunction()

function(panel_install_program name)
  cmake_parse_arguments(ARG "WINDOW;TRANSLATED" "SUMMARY" "" ${ARGN})
  target_compile_definitions(${name} PRIVATE PANEL_VERSION="${PROJECT_VERSION}")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  if(HELP2MAN)
    panel_manual_page(${name} ${ARG_SUMMARY} en)
    if(ARG_TRANSLATED)
      foreach(language ru uk)
        panel_manual_page(${name} ${ARG_SUMMARY} ${language})
      endforeach()
    endif()
  endif()

  if(ARG_WINDOW)
    install(FILES ${PANEL_DATA_DIR}/applications/${name}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    # The tool that turns an icon's picture into the pixels a program keeps.
    if(NOT TARGET panel_icon_pixels)
      add_executable(panel_icon_pixels ${PROJECT_SOURCE_DIR}/tools/icon_pixels.cpp
                                       ${PROJECT_SOURCE_DIR}/src/qt/icon_pixels.cpp)
      target_include_directories(panel_icon_pixels PRIVATE ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(panel_icon_pixels PRIVATE Qt6::Gui)
    endif()
    set(icons)
    foreach(size ${PANEL_ICON_SIZES})
      set(picture ${PANEL_DATA_DIR}/icons/${size}x${size}/${name}.png)
      install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
      # Title bars and task bars draw a window's icon at 64 pixels or
      # less; bigger pictures of it come from the installed icon theme.
      # Each size inside the program is handed to the window system before
      # the window appears: it is kept as its pixels, with nothing to
      # decode then.
      if(size LESS_EQUAL 64)
        set(pixels ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${name}.pixels)
        add_custom_command(
          OUTPUT ${pixels}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
          COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:panel_icon_pixels> ${picture} ${pixels}
          DEPENDS panel_icon_pixels ${picture}
          VERBATIM)
        list(APPEND icons ${pixels})
      endif()
    endforeach()
    # The window shows the menu entry's icon, found inside the program
    # (":/icons/48x48/NAME.pixels"), installed or not; the pixels are kept
    # as they are, to be read without unpacking.
    qt_add_resources(${name} ${name}_icons PREFIX /icons BASE ${CMAKE_CURRENT_BINARY_DIR}/icons FILES ${icons}
                     OPTIONS --no-compress)
  endif()
endfunction()
