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

// The device a numbered port stands for on this system: port 1 ("COM1:") is
// /dev/ttyS0 on Linux, COM1 on Windows.
inline std::string numberedPortPath(int number)
{
#ifdef _WIN32
    return "COM" + std::to_string(number);
#else
    return "/dev/ttyS" + std::to_string(number - 1);
#endif
}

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
