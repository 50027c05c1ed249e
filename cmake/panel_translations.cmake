# The programs' texts in Ukrainian and English: translations/PROGRAM_LANG.ts
# (kept up to date by `PROGRAM --write-ts FILE`), made into .qm files by
# lrelease when the program is built and carried in it as
# ":/i18n/PROGRAM_LANG.qm". Russian is the language the texts are written in.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(PANEL_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/translations)
set(PANEL_LANGUAGES uk en)

# Builds the translations of the given programs into `target`.
function(panel_translations target)
  set(ts_files)
  foreach(program ${ARGN})
    foreach(language ${PANEL_LANGUAGES})
      list(APPEND ts_files ${PANEL_TRANSLATIONS_DIR}/${program}_${language}.ts)
    endforeach()
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/i18n_${target})
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${out})
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files OPTIONS -silent)
  qt_add_resources(${target} ${target}_translations PREFIX /i18n BASE ${out} FILES ${qm_files})
  panel_phrase_translations(${target} ${out})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/panel_phrases.cmake)
