# The fuzz targets, for both of their builds: with libFuzzer (this folder's
# CMakeLists.txt, see run.sh) and as replay tests of the normal build
# (replay.cmake). Each target NAME is NAME_fuzz.cpp, linked against
# PANEL_FUZZ_LIBRARY_NAME; its seeds are the files of PANEL_FUZZ_FILES_NAME
# and what the program PANEL_FUZZ_SEEDS_NAME (NAME_seeds.cpp, linked against
# PANEL_FUZZ_SEEDS_LIBRARY_NAME) writes into the folder it is given. The
# inputs kept in regressions/NAME/ are replayed along with the seeds.
set(PANEL_FUZZ_TARGETS cfq_reader caption_reader port_input loader_receive modem_answers)

set(fuzz_fixtures ${CMAKE_CURRENT_LIST_DIR}/../tests/fixtures)
file(GLOB fuzz_configurations ${fuzz_fixtures}/*.cfq)

# The file readers: the configuration files and the caption file of the tests.
set(PANEL_FUZZ_LIBRARY_cfq_reader panel_configurator)
set(PANEL_FUZZ_FILES_cfq_reader ${fuzz_configurations} ${fuzz_fixtures}/default_captions.txt)
set(PANEL_FUZZ_LIBRARY_caption_reader panel_configurator)
set(PANEL_FUZZ_FILES_caption_reader ${fuzz_configurations} ${fuzz_fixtures}/default_captions.txt)

# Port input: the whole configurator, fed from a port; its seeds come from
# the simulated panel.
set(PANEL_FUZZ_LIBRARY_port_input panel_configurator)
set(PANEL_FUZZ_SEEDS_port_input port_input_seeds)
set(PANEL_FUZZ_SEEDS_LIBRARY_port_input panel_sim)

# The loader's receive path: a whole upload fed from a port; its seeds are
# a boot loader's and a modem's answers.
set(PANEL_FUZZ_LIBRARY_loader_receive panel_loader)
set(PANEL_FUZZ_SEEDS_loader_receive loader_receive_seeds)

# The modem's answers: the answer reader and the configurator's CSD tab.
set(PANEL_FUZZ_LIBRARY_modem_answers panel_configurator)
set(PANEL_FUZZ_SEEDS_modem_answers modem_answers_seeds)
