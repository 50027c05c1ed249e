#pragma once
#include <iosfwd>
#include <string>

#include "platform/event_loop.h"
#include "platform/port_system.h"
#include "platform/serial_port.h"

namespace configurator::doctor {

// `panelsetup --doctor [--port PATH]`: checks the port (every serial device
// when none is given) and prints the report. When the device is missing
// and `mayWaitForCable` (someone is at the terminal), it waits up to
// `waitMs` for a cable plugged in now and checks the new port. Returns the
// exit status: 0 only when a panel answered, else the cause's status.
int runDoctorCommand(platform::EventLoop& loop, platform::SerialPort& port, const platform::PortSystem& system,
                     const std::string& path, std::ostream& out, bool mayWaitForCable, int waitMs = 30000);

}  // namespace configurator::doctor
