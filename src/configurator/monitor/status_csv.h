#pragma once
#include <string>

#include "link/frames.h"

// The status frames of a session as a table, one row a frame, UTF-8 with a
// header row and lines ending CR LF:
// time (ISO 8601 with milliseconds), input1 ... input8 (1 alarm, 0 normal),
// output1 ... output3 (1 on), armed (1/0), temperature (whole degrees,
// empty without a sensor), input6_volts, input8_volts (two decimals).
namespace configurator::monitor {

std::string statusCsvHeader();
std::string statusCsvRow(const std::string& isoTime, const devlink::StatusFields& fields);

}  // namespace configurator::monitor
