#pragma once
#include <string>

#include "platform/serial_devices.h"

namespace qt {

// The system's serial devices beyond the numbered ports ("COMn:" already
// names /dev/ttyS(n-1)): USB adapters and the like, each with the
// description its driver gives, followed by the stable names the system
// keeps for it under /dev/serial/by-id, described by the device they
// stand for.
class QtSerialDevices : public platform::SerialDevices {
public:
    explicit QtSerialDevices(std::string byIdFolder = "/dev/serial/by-id") : byIdFolder_(std::move(byIdFolder)) {}
    std::vector<platform::SerialDevice> list() const override;

private:
    std::string byIdFolder_;
};

}  // namespace qt
