#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/port_refusal.h"

// What the system tells about its serial devices and the programs around
// them, for finding out why a port does not lead to a panel: the devices
// there are and the USB adapters behind them, the processes that hold a
// device open, the groups of the user, the device manager's properties of
// a device and the distribution. Read afresh at every question.
namespace platform {

// A USB device as the system lists it: its vendor and product IDs (four
// lower-case hexadecimal digits each) and what it says of itself.
struct UsbDevice {
    std::string vendorId, productId;
    std::string maker, product;
    bool operator==(const UsbDevice&) const = default;
};

// A serial device of the system: its path, the driver that runs it
// ("ftdi_sio", "ch341", "serial8250") and the USB device behind it, if any.
struct SerialDeviceFacts {
    std::string path;
    std::string driver;
    std::optional<UsbDevice> usb;
    bool operator==(const SerialDeviceFacts&) const = default;
};

// A process of the system.
struct ProcessFacts {
    int pid = 0;
    std::string name;         // "ModemManager"
    std::string commandLine;  // its arguments, separated by spaces
    bool operator==(const ProcessFacts&) const = default;
};

// The groups of this user: those the running session has, and those the
// user database gives (a group added since the login is only in the
// second).
struct UserGroups {
    std::string user;
    std::vector<std::string> session;
    std::vector<std::string> database;
};

class PortSystem {
public:
    virtual ~PortSystem() = default;

    // Every serial device there is now (the numbered ports only when a
    // port chip is behind them), ordered by path.
    virtual std::vector<SerialDeviceFacts> serialDevices() const = 0;
    // Every USB device plugged in now, serial or not.
    virtual std::vector<UsbDevice> usbDevices() const = 0;
    // The device a path leads to ("/dev/serial/by-id/…" to "/dev/ttyUSB0");
    // the path itself when it leads nowhere.
    virtual std::string resolve(const std::string& path) const = 0;
    // Whether the device exists and this user may open it (see port_refusal.h).
    virtual DeviceAccess access(const std::string& path) const = 0;
    // The other processes that hold the device open. The process that made
    // a pseudo-terminal holds it as its far end and is not counted.
    virtual std::vector<ProcessFacts> holders(const std::string& device) const = 0;
    // Every process running now whose name is one of `names`.
    virtual std::vector<ProcessFacts> running(const std::vector<std::string>& names) const = 0;
    virtual UserGroups userGroups() const = 0;
    // The device manager's properties of the device ("ID_MM_DEVICE_IGNORE").
    virtual std::map<std::string, std::string> deviceProperties(const std::string& device) const = 0;
    // The distribution's name and those it is like, from os-release
    // ("ubuntu", "debian"), lower case.
    virtual std::vector<std::string> distribution() const = 0;
    // Whether a file of the system exists (rules of the device manager).
    virtual bool fileExists(const std::string& path) const = 0;
};

}  // namespace platform
