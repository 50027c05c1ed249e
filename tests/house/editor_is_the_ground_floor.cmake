# Holds the configurator's editor as its ground floor: the window, its
# controls and their reactions. The configurator's other folders (app, link,
# image, files, modem) are built on it, so no file of configurator/editor
# includes a header of theirs. Run as
#   cmake -DSOURCE_DIR=src -P editor_is_the_ground_floor.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files ${SOURCE_DIR}/configurator/editor/*.h ${SOURCE_DIR}/configurator/editor/*.cpp)
if(NOT files)
  message(FATAL_ERROR "No files of the editor under ${SOURCE_DIR}/configurator/editor")
endif()
set(faults "")
foreach(file ${files})
  file(STRINGS ${file} includes REGEX "^#include \"configurator/")
  foreach(line ${includes})
    if(NOT line MATCHES "^#include \"configurator/editor/")
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      string(APPEND faults "  ${shown}: ${line}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "The configurator's editor includes an upper floor:\n${faults}")
endif()
