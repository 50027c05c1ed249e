# Gives a manual page made by help2man the headings of its language:
#   cmake -DPAGE=file.1 -DLANGUAGE=ru|uk|en -P panel_manual_headings.cmake
# help2man knows the headings of --help in English only ("Usage:",
# "Options:"): in another language the usage line becomes the synopsis here
# and the options' heading a section of its own.
if(LANGUAGE STREQUAL "ru")
  set(usage "Использование:")
  set(options_heading "Параметры:")
  set(headings "NAME=ИМЯ" "SYNOPSIS=ОБЗОР" "DESCRIPTION=ОПИСАНИЕ" "OPTIONS=ПАРАМЕТРЫ" "FILES=ФАЙЛЫ"
               "EXAMPLES=ПРИМЕРЫ" "\"SEE ALSO\"=\"СМОТРИТЕ ТАКЖЕ\"")
  set(section "Команды пользователя")
elseif(LANGUAGE STREQUAL "uk")
  set(usage "Застосування:")
  set(options_heading "Опції:")
  set(headings "NAME=НАЗВА" "SYNOPSIS=СИНТАКСИС" "DESCRIPTION=ОПИС" "OPTIONS=ОПЦІЇ" "FILES=ФАЙЛИ"
               "EXAMPLES=ПРИКЛАДИ" "\"SEE ALSO\"=\"ДИВ. ТАКОЖ\"")
  set(section "Команди користувача")
else()
  return()
endif()

file(READ ${PAGE} page)
# "Использование: panelsetup [параметры]" at the start of the description.
string(REGEX MATCH "\n\\.SH DESCRIPTION\n${usage} ([^ \n]+) ([^\n]*)\n" found "${page}")
if(found)
  set(name ${CMAKE_MATCH_1})
  string(REGEX REPLACE "\\[([^]]+)\\]" "[\\\\fI\\1\\\\fR]" rest "${CMAKE_MATCH_2}")
  string(REPLACE "${found}" "\n.SH SYNOPSIS\n.B ${name}\n${rest}\n.SH DESCRIPTION\n" page "${page}")
endif()
string(REPLACE "\n.SS \"${options_heading}\"\n" "\n.SH OPTIONS\n" page "${page}")
foreach(pair ${headings})
  string(REGEX MATCH "^([^=]+)=(.+)$" matched "${pair}")
  string(REPLACE "\n.SH ${CMAKE_MATCH_1}\n" "\n.SH ${CMAKE_MATCH_2}\n" page "${page}")
endforeach()
string(REPLACE "\"User Commands\"" "\"${section}\"" page "${page}")
file(WRITE ${PAGE} "${page}")
