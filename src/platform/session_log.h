#pragma once
#include <chrono>
#include <fstream>
#include <string>

#include "platform/logged_serial_port.h"

namespace platform {

// The session log a program keeps when started with --log FILE: the file,
// appended to, begins each session with a line naming the program and the
// local date and time; the logged port stands in front of the program's
// own port.
class SessionLog {
public:
    // Raises Error when the file cannot be opened for appending.
    SessionLog(SerialPort& port, const std::string& path, const std::string& program);

    SerialPort& port() { return logged_; }

private:
    std::ofstream file_;
    LoggedSerialPort logged_;
};

// Time since the local midnight, by the computer's clock.
std::chrono::milliseconds localTimeOfDay();

}  // namespace platform
