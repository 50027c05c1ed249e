#pragma once
#include <optional>
#include <string>
#include <vector>

#include "configurator/doctor/finding.h"
#include "configurator/doctor/line_probe.h"
#include "platform/event_loop.h"
#include "platform/port_system.h"
#include "platform/serial_port.h"

// The connection doctor: why a port does not lead to a panel, and what to
// do. It looks at the system first (does the device exist, may this user
// open it, does another process hold it), then listens on the line and asks
// "AT" (a panel, a modem, the boot loader, bytes that make no frame, or
// silence). Every finding comes with its remedy, in the program's language.
namespace configurator::doctor {

struct Report {
    std::vector<platform::SerialDeviceFacts> devices;  // the serial devices there are
    std::vector<Finding> findings;                     // one a port checked
    // 0 when a panel answered on a port checked, else the status of the
    // first port's cause.
    int exitStatus() const;
};

class Doctor {
public:
    // `port` is the port the line is probed through; it is opened and
    // closed again for each device checked.
    Doctor(platform::EventLoop& loop, platform::SerialPort& port, const platform::PortSystem& system,
           ProbeTimes times = {});

    // Checks the device `path`, or every serial device there is when it is empty.
    Report check(const std::string& path);
    Finding checkDevice(const std::string& path);

    // Watches for a serial device that was not there when the watch began,
    // for up to `ms`: the cable plugged in now. Its path, or none.
    std::optional<std::string> waitForNewDevice(int ms);

private:
    Finding whyMissing(const std::string& path, const platform::DeviceAccess& access);
    Finding whyDenied(const std::string& path, const platform::DeviceAccess& access);
    Finding whyHeld(const std::string& path, const std::string& device, std::vector<platform::ProcessFacts> holders);
    Finding whatAnswered(const std::string& path, const LineAnswer& answer);
    std::optional<platform::UsbDevice> usbOf(const std::string& device) const;

    platform::EventLoop& loop_;
    platform::SerialPort& port_;
    const platform::PortSystem& system_;
    ProbeTimes times_;
};

// A serial device as the report lists it: its path, then what is known of
// the adapter behind it and its driver.
std::string deviceLine(const platform::SerialDeviceFacts& device);

}  // namespace configurator::doctor
