# The sentences the programs say at run time (platform/say.h), in Ukrainian
# and English: translations/phrases/AREA_LANG.ts for each area of the
# sources, gathered by lupdate from the say() and phrase() calls.
#
#   cmake --build build --target update_phrases
#
# brings those files up to date with the sources (a new sentence comes in
# unfinished, waiting for its translation). Each build also gathers the
# sentences afresh into build/phrases/AREA.ts, where a test holds every one
# against the translations.
find_program(PANEL_LUPDATE NAMES lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(PANEL_LUPDATE NAMES lupdate-qt6 lupdate)
if(NOT PANEL_LUPDATE)
  message(FATAL_ERROR "lupdate of Qt 6 not found (Debian: qt6-l10n-tools)")
endif()
set(PANEL_PHRASES_DIR ${PROJECT_SOURCE_DIR}/translations/phrases)
set(PANEL_PHRASE_AREAS platform ui link image files modem summary book configurator loader qt program)
set(PANEL_LUPDATE_OPTIONS -silent -locations none -source-language ru -tr-function-alias
                          translate+=say,QT_TRANSLATE_NOOP+=phrase)

# The help texts of the programs' option tables belong to the programs'
# start (area "program") wherever the tables are kept.
set(PANEL_HELP_SOURCES ${PROJECT_SOURCE_DIR}/src/configurator/app/configurator_options.cpp
                       ${PROJECT_SOURCE_DIR}/src/loader/loader_options.cpp ${PROJECT_SOURCE_DIR}/src/platform/language.cpp)

# The source files of an area: its folder under src/; the programs' start
# also has their main()s and the option tables.
function(panel_phrase_sources area out)
  set(dirs ${PROJECT_SOURCE_DIR}/src/${area})
  if(area STREQUAL "program")
    list(APPEND dirs ${PROJECT_SOURCE_DIR}/apps)
  endif()
  set(sources)
  foreach(dir ${dirs})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(REMOVE_ITEM sources ${PANEL_HELP_SOURCES})
  if(area STREQUAL "program")
    list(APPEND sources ${PANEL_HELP_SOURCES})
  endif()
  list(SORT sources)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

set(update_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${PANEL_PHRASES_DIR})
set(extracted)
foreach(area ${PANEL_PHRASE_AREAS})
  panel_phrase_sources(${area} sources)
  foreach(language ${PANEL_LANGUAGES})
    list(APPEND update_commands COMMAND ${PANEL_LUPDATE} ${PANEL_LUPDATE_OPTIONS} -target-language ${language}
         ${sources} -ts ${PANEL_PHRASES_DIR}/${area}_${language}.ts)
  endforeach()
  set(file ${PROJECT_BINARY_DIR}/phrases/${area}.ts)
  add_custom_command(OUTPUT ${file}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/phrases
                     COMMAND ${CMAKE_COMMAND} -E rm -f ${file}
                     COMMAND ${PANEL_LUPDATE} ${PANEL_LUPDATE_OPTIONS} ${sources} -ts ${file}
                     DEPENDS ${sources} VERBATIM)
  list(APPEND extracted ${file})
endforeach()
add_custom_target(update_phrases ${update_commands} COMMENT "Bringing translations/phrases up to date" VERBATIM)
add_custom_target(extracted_phrases ALL DEPENDS ${extracted})
set(PANEL_EXTRACTED_PHRASES_DIR ${PROJECT_BINARY_DIR}/phrases)

# The translations of every area in one file per language, carried by
# `target` as ":/i18n/phrases_LANG.qm".
function(panel_phrase_translations target out)
  set(qm_files)
  foreach(language ${PANEL_LANGUAGES})
    file(GLOB ts CONFIGURE_DEPENDS ${PANEL_PHRASES_DIR}/*_${language}.ts)
    if(ts)
      set(qm ${out}/phrases_${language}.qm)
      add_custom_command(OUTPUT ${qm} COMMAND Qt6::lrelease -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
      list(APPEND qm_files ${qm})
    endif()
  endforeach()
  if(qm_files)
    qt_add_resources(${target} ${target}_phrases PREFIX /i18n BASE ${out} FILES ${qm_files})
  endif()
endfunction()
