#pragma once
#include <string>
#include <vector>

namespace platform {

// A serial device the system offers, with what the system tells about it
// ("FT232R USB UART"; empty when it tells nothing).
struct SerialDevice {
    std::string path;
    std::string description;
    bool operator==(const SerialDevice&) const = default;
};

// The serial devices of the system as they are at the moment of asking:
// adapters come and go while a program runs.
class SerialDevices {
public:
    virtual ~SerialDevices() = default;
    virtual std::vector<SerialDevice> list() const = 0;
};

// A list that holds what it is given: for tests.
class FixedSerialDevices : public SerialDevices {
public:
    std::vector<SerialDevice> list() const override { return devices; }
    std::vector<SerialDevice> devices;
};

}  // namespace platform
