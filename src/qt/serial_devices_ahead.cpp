/*
 * Runs the lookup once on a worker thread through a packaged task whose future the first list()
 * takes. Once that future is taken, or when begin() was never called, list() calls the lookup
 * directly.
 */
#include "qt/serial_devices_ahead.h"

namespace qt {

SerialDevicesAhead::SerialDevicesAhead(Lookup lookup) : lookup_(std::move(lookup)) {}

SerialDevicesAhead::~SerialDevicesAhead()
{
    if (looker_.joinable())
        looker_.join();
}

void SerialDevicesAhead::begin(std::function<void()> found)
{
    if (begun_)
        return;
    begun_ = true;
    std::packaged_task<std::vector<platform::SerialDevice>()> task(lookup_);
    found_ = task.get_future();
    looker_ = std::thread([task = std::move(task), found = std::move(found)]() mutable {
        task();
        if (found)
            found();
    });
}

std::vector<platform::SerialDevice> SerialDevicesAhead::list() const
{
    if (!found_.valid())
        return lookup_();
    // A lookup that failed ahead fails here, as it would have here.
    std::vector<platform::SerialDevice> devices = found_.get();
    // get() returns as soon as the task ends, while the thread may still be running `found`;
    // joining waits for it and leaves the destructor nothing to join.
    looker_.join();
    return devices;
}

}  // namespace qt
