#pragma once
#include <string>
#include <vector>

#include "platform/command_line.h"

// Every option panelsetup takes, the window's and the batch requests': the
// parser checks the command line against this table and --help tells it.
namespace configurator::app {

const std::vector<platform::OptionSpec>& configuratorOptions();

// What --help says before the options: what the program is, where it
// works, where it keeps its backups and what the exit statuses mean.
std::string configuratorDescription();

}  // namespace configurator::app
