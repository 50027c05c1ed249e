# Holds every include of the sources against the links of their folder's
# library: a file of folder A may include a header of folder B only when
# panel_A links panel_B. Run as
#   cmake -DSOURCE_DIR=src -DLINKS=house_links.cmake -P includes_follow_links.cmake
# where LINKS sets PANEL_FOLDERS and PANEL_LINKS_<folder> for each folder.
cmake_minimum_required(VERSION 3.25)
include(${LINKS})
set(faults "")
foreach(folder ${PANEL_FOLDERS})
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" used "${line}")
      if(NOT used STREQUAL folder AND NOT used IN_LIST PANEL_LINKS_${folder})
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        string(APPEND faults "  ${shown}: ${line}, but panel_${folder} does not link panel_${used}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that run against the libraries' links:\n${faults}")
endif()
