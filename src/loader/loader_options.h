#pragma once
#include <string>
#include <vector>

#include "platform/command_line.h"

// Every option fwflasher takes, the window's and the scripted upload's: the
// parser checks the command line against this table and --help tells it.
namespace loader {

const std::vector<platform::OptionSpec>& loaderOptions();

// What --help says before the options: what the program is, where it works
// and what the exit statuses of a scripted upload mean.
std::string loaderDescription();

}  // namespace loader
