#pragma once
#include <string>

#include "platform/event_loop.h"
#include "platform/serial_port.h"

namespace configurator::doctor {

// What answered on a line when it was listened to and then asked "AT".
struct LineAnswer {
    enum class Kind { Panel, Modem, BootLoader, Garbage, Silent, Gone, OpenFailed };
    Kind kind = Kind::Silent;
    std::string version;  // the panel's firmware, as its status frame names it
    std::string serial;   // the panel's serial number, when its configuration could be read
    std::string family;   // the boot loader's family: "RZ" or "RJ"
    std::string heard;    // the first bytes heard, for a modem or bytes that make no frame
    std::string error;    // why the port could not be opened
};

// How long each step waits for its answer. A panel sends a status frame
// every 2 to 3 s by itself; a modem answers "AT" within a second.
struct ProbeTimes {
    int listenMs = 3500;
    int modemMs = 1500;
    int readMs = 4000;
};

// Opens the device on the port with the cable's settings, listens for a
// status frame or the boot loader's announcement, then asks "AT"; a panel
// is also asked for its configuration, to learn its serial number. The
// port is closed again and its event handler given back.
LineAnswer probeLine(platform::EventLoop& loop, platform::SerialPort& port, const std::string& path,
                     const ProbeTimes& times = {});

}  // namespace configurator::doctor
