# Holds the libraries' links to one direction: no folder reaches itself
# through the folders it links, so a shared folder never links the
# features built on it. Run as
#   cmake -DLINKS=house_links.cmake -P links_run_one_way.cmake
cmake_minimum_required(VERSION 3.25)
include(${LINKS})
set(faults "")
foreach(folder ${PANEL_FOLDERS})
  # Every folder reached from this one, link by link.
  set(reached ${PANEL_LINKS_${folder}})
  set(index 0)
  list(LENGTH reached count)
  while(index LESS count)
    list(GET reached ${index} next)
    foreach(linked ${PANEL_LINKS_${next}})
      if(NOT linked IN_LIST reached)
        list(APPEND reached ${linked})
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
    list(LENGTH reached count)
  endwhile()
  if(folder IN_LIST reached)
    string(APPEND faults "  panel_${folder} reaches itself through its links (${PANEL_LINKS_${folder}})\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Links that run back:\n${faults}")
endif()
