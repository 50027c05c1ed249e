# Every fuzz target's entry function, built with the normal compiler and no
# fuzzing engine, runs as a test over its seeds and every input kept in
# fuzz/regressions/TARGET/ (one file an input, as libFuzzer writes them:
# a crash once found is kept there). So the targets are built and run with
# every build and test run, and what once failed is tried again each time.
include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)
set(fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
foreach(target ${PANEL_FUZZ_TARGETS})
  add_executable(replay_${target} ${fuzz_dir}/${target}_fuzz.cpp ${fuzz_dir}/replay_main.cpp)
  target_link_libraries(replay_${target} PRIVATE ${PANEL_FUZZ_LIBRARY_${target}})
  target_include_directories(replay_${target} PRIVATE ${fuzz_dir})

  set(inputs ${PANEL_FUZZ_FILES_${target}})
  file(GLOB kept CONFIGURE_DEPENDS ${fuzz_dir}/regressions/${target}/*)
  list(APPEND inputs ${kept})
  set(seeds ${PANEL_FUZZ_SEEDS_${target}})
  if(seeds)
    # The seed program writes its seeds before the replay.
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/fuzz_seeds/${target})
    add_executable(${seeds} ${fuzz_dir}/${seeds}.cpp)
    target_link_libraries(${seeds} PRIVATE ${PANEL_FUZZ_SEEDS_LIBRARY_${target}})
    add_test(NAME FuzzReplay.${target}.WritesItsSeeds COMMAND ${seeds} ${folder})
    set_tests_properties(FuzzReplay.${target}.WritesItsSeeds PROPERTIES FIXTURES_SETUP fuzz_seeds_${target})
    list(APPEND inputs ${folder})
  endif()
  add_test(NAME FuzzReplay.${target} COMMAND replay_${target} ${inputs})
  # Whatever a target leaves behind (backups of a configuration read) stays
  # in the build folder.
  set_tests_properties(FuzzReplay.${target} PROPERTIES ENVIRONMENT
                       "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/fuzz_home;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/fuzz_home")
  if(seeds)
    set_tests_properties(FuzzReplay.${target} PROPERTIES FIXTURES_REQUIRED fuzz_seeds_${target})
  endif()
endforeach()
