#pragma once
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "platform/forwarding_serial_port.h"

namespace platform {

// A port that writes everything going through it to a session log, one
// line per write and per delivery, flushed at once, so that the log is
// complete up to the moment a program stops:
//
//   14:05:33.120 -> 50 4F 4C 4C 0D                                     |POLL.|
//   14:05:33.412 <- 43 4C 4B 3A 31 34                                  |CLK:14|
//
// Time of day with milliseconds, direction ("->" sent, "<-" received),
// the bytes in hexadecimal and as text (other than printable ASCII shown
// as "."). Opening the port and line errors get a line of their own, with
// "**" as direction.
class LoggedSerialPort : public ForwardingSerialPort {
public:
    // Time since the local midnight.
    using TimeOfDay = std::function<std::chrono::milliseconds()>;

    LoggedSerialPort(SerialPort& inner, std::ostream& log, TimeOfDay timeOfDay);

    void setPortNumber(int number) override;
    void setDevicePath(const std::string& path) override;
    void setSettings(const std::string& settings) override;
    void setHandshaking(int mode) override;
    void open() override;
    void write(const Bytes& bytes) override;
    Bytes readAll() override;

private:
    void deliver(PortEvent e) override;
    void line(const std::string& direction, const std::string& text);
    void bytesLine(const std::string& direction, const Bytes& bytes);

    std::ostream& log_;
    TimeOfDay timeOfDay_;
    std::string portName_ = "port 1";
    std::string settings_;
    int handshaking_ = 0;
};

// "HH:MM:SS.mmm" of a time since midnight.
std::string timeOfDayText(std::chrono::milliseconds sinceMidnight);
// "43 4C 4B 3A" and "CLK:" of the same bytes.
std::string hexColumn(const Bytes& bytes);
std::string printableColumn(const Bytes& bytes);

}  // namespace platform
