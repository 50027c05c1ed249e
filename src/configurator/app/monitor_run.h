#pragma once
#include <iosfwd>

#include "configurator/app/batch_mode.h"

namespace configurator::app {

// --port PATH --monitor SECONDS [--csv FILE]: connects, records every
// status frame the panel sends for that long and prints its events as they
// happen ("event: TIME TEXT"), then writes the frames to FILE as a table
// (configurator/monitor/status_csv.h), whole or not at all. It only
// listens: the configuration is not read, and the panel hears nothing but
// the keep-alive. The file is checked before the port is opened. A panel
// that falls silent is recorded as a lost link and the recording goes on;
// a port that goes away ends it early, and what was recorded is written.
// Returns one of batch_exit.
int runMonitor(const BatchRequest& request, platform::EventLoop& loop, platform::SerialPort& port,
               platform::Clock& clock, platform::Regional& regional, std::ostream& out, std::ostream& err,
               BatchLimits limits);

}  // namespace configurator::app
