#pragma once
#include <memory>
#include <optional>
#include <string>

#include "link/line.h"
#include "loader/loader_window.h"
#include "loader/upload.h"

namespace loader {

// The firmware loader put together: its window and the handlers wired to
// its controls (port buttons, CSD switch, dial, hang-up, SMS, the upload
// button, the maker's link, the receive text). The Qt program, the
// scripted upload and the tests all use it.
class Flasher {
public:
    explicit Flasher(Services services);
    ~Flasher();

    LoaderWindow& window() { return *window_; }
    Upload& upload() { return *upload_; }

    // The window's start-up, run once before it is shown.
    void start();

    // Offers a serial device after "COM1:" to "COM16:" in the port list.
    void addPortChoice(const std::string& devicePath, bool select);

private:
    void wireModem();
    void uploadClick();
    // The port's device went away: the port controls come back for
    // another opening.
    void portGone();
    // Shows why a number or text cannot go to the modem; true if it cannot.
    bool refused(const std::optional<std::string>& problem);

    std::unique_ptr<LoaderWindow> window_;
    devlink::PortLine portLine_;
    devlink::Line line_;
    std::unique_ptr<Upload> upload_;
};

}  // namespace loader
