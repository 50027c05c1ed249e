# Holds every test file to what compiling test files in batches needs: its
# helpers live in a namespace named after the file, not in an unnamed one
# that every file of the batch would share, and no two test files have the
# same name. Run as
#   cmake -DTESTS_DIR=tests -P test_files_batch_well.cmake
# The folder house/ holds this check's own examples and is left out.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files RELATIVE ${TESTS_DIR} ${TESTS_DIR}/*.cpp)
list(SORT files)
set(faults "")
set(seen "")
foreach(file ${files})
  if(file MATCHES "^house/")
    continue()
  endif()
  get_filename_component(stem ${file} NAME_WE)
  if(stem IN_LIST seen)
    string(APPEND faults "  ${file}: another test file is named ${stem} too\n")
  endif()
  list(APPEND seen ${stem})
  file(STRINGS ${TESTS_DIR}/${file} unnamed REGEX "^[ ]*namespace[ ]*{")
  if(unnamed)
    string(APPEND faults "  ${file}: an unnamed namespace; name it ${stem}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Test files that cannot be compiled together:\n${faults}")
endif()
