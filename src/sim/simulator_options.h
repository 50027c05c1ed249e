#pragma once
#include <iosfwd>
#include <vector>

#include "platform/command_line.h"

// Every option panelsim takes: the parser checks the command line against
// this table and --help tells it.
namespace sim {

const std::vector<platform::OptionSpec>& simulatorOptions();

// The --help text: what panelsim does, then one line per option.
void printSimulatorUsage(std::ostream& out);

}  // namespace sim
