#pragma once
#include <iosfwd>
#include <vector>

#include "platform/command_line.h"

// The options of vyqtool's commands: the parser checks each command's
// arguments against this table and --help tells it.
namespace loader {

const std::vector<platform::OptionSpec>& firmwareToolOptions();

// The --help text: the two commands and the options.
void printFirmwareToolUsage(std::ostream& out);

}  // namespace loader
