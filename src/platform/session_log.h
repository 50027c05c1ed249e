#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/capped_log_file.h"
#include "platform/logged_serial_port.h"

namespace platform {

// The session log a program keeps when started with --log FILE: the file,
// appended to, begins each session with a line naming the program and the
// local date and time; the logged port stands in front of the program's
// own port. The log holds owners' numbers and codes: a file it makes is
// 0600, and an existing one of the user's is set so. Every entry is written
// through at once; one session writes at most `cap` bytes (a last line says
// where the log was cut). When a write fails (a full disk) the log stops
// and says so once through whenBroken.
class SessionLog {
public:
    // Raises Error when the file cannot be opened for appending.
    SessionLog(SerialPort& port, const std::string& path, const std::string& program,
               std::uintmax_t cap = CappedLogFile::DefaultCap);

    SerialPort& port() { return logged_; }

    // What keeps the log from being written to its end, in the program's
    // language; nothing while it is whole.
    const std::optional<std::string>& problem() const { return file_.problem(); }
    // Tells the failure once, at once when it has already happened.
    void whenBroken(std::function<void(const std::string&)> tell) { file_.whenBroken(std::move(tell)); }

private:
    CappedLogFile file_;
    std::ostream stream_;
    LoggedSerialPort logged_;
};

// Time since the local midnight, by the computer's clock.
std::chrono::milliseconds localTimeOfDay();

}  // namespace platform
