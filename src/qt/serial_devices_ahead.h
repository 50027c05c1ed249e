#pragma once
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "platform/serial_devices.h"

namespace qt {

// The system's serial devices, looked up once ahead on a thread of its own
// while the window is being built: looking them up walks the system's
// device tree and takes a while. The first list asked for is the one found
// ahead (waiting for it when it is not found yet); every later one is
// looked up anew, as adapters come and go.
class SerialDevicesAhead : public platform::SerialDevices {
public:
    using Lookup = std::function<std::vector<platform::SerialDevice>()>;

    // Begins the lookup at once. `lookup` is called on that thread first,
    // then on the thread that asks for a list.
    explicit SerialDevicesAhead(Lookup lookup);
    // Waits for the lookup ahead to end when it has not.
    ~SerialDevicesAhead() override;
    SerialDevicesAhead(const SerialDevicesAhead&) = delete;
    SerialDevicesAhead& operator=(const SerialDevicesAhead&) = delete;

    std::vector<platform::SerialDevice> list() const override;

private:
    Lookup lookup_;
    mutable std::future<std::vector<platform::SerialDevice>> found_;
    mutable std::thread looker_;
};

}  // namespace qt
