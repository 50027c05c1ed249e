#pragma once
#include <functional>
#include <future>
#include <thread>
#include <vector>

#include "platform/serial_devices.h"

namespace qt {

// The system's serial devices, looked up once ahead on a thread of its own
// while the window thread goes on: looking them up walks the system's
// device tree and takes a while. Once begun, the first list asked for is
// the one found ahead (waiting for it when it is not found yet); every
// other list is looked up anew, as adapters come and go.
class SerialDevicesAhead : public platform::SerialDevices {
public:
    using Lookup = std::function<std::vector<platform::SerialDevice>()>;

    explicit SerialDevicesAhead(Lookup lookup);
    // Waits for the lookup ahead to end when it has not.
    ~SerialDevicesAhead() override;
    SerialDevicesAhead(const SerialDevicesAhead&) = delete;
    SerialDevicesAhead& operator=(const SerialDevicesAhead&) = delete;

    // Begins the lookup ahead (once); `found`, when given, is called on its
    // thread when the lookup ends.
    void begin(std::function<void()> found = {});
    // Whether a lookup ahead is begun and its list not yet taken.
    bool holdsFoundAhead() const { return found_.valid(); }

    std::vector<platform::SerialDevice> list() const override;

private:
    Lookup lookup_;
    mutable std::future<std::vector<platform::SerialDevice>> found_;
    mutable std::thread looker_;
    bool begun_ = false;
};

}  // namespace qt
