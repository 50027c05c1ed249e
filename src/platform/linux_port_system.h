#pragma once
#include <string>

#include "platform/port_system.h"

namespace platform {

// The system as Linux tells it: devices from /sys, holders from /proc/*/fd,
// properties from the device manager's database under /run/udev/data and
// the distribution from /etc/os-release. `root` puts all of those under
// another folder (a tree made by a test); the user's groups and the access
// to a device are always this process's own.
class LinuxPortSystem : public PortSystem {
public:
    explicit LinuxPortSystem(std::string root = {}) : root_(std::move(root)) {}

    std::vector<SerialDeviceFacts> serialDevices() const override;
    std::vector<UsbDevice> usbDevices() const override;
    std::string resolve(const std::string& path) const override;
    DeviceAccess access(const std::string& path) const override;
    std::vector<ProcessFacts> holders(const std::string& device) const override;
    std::vector<ProcessFacts> running(const std::vector<std::string>& names) const override;
    UserGroups userGroups() const override;
    std::map<std::string, std::string> deviceProperties(const std::string& device) const override;
    std::vector<std::string> distribution() const override;
    bool fileExists(const std::string& path) const override;

private:
    std::string at(const std::string& path) const { return root_ + path; }
    std::string root_;
};

}  // namespace platform
