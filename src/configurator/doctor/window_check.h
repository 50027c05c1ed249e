#pragma once
#include <optional>
#include <string>

#include "configurator/doctor/doctor.h"
#include "configurator/editor/main_window.h"
#include "configurator/link/session.h"

namespace configurator::doctor {

// The connection check as the window offers it ("Проверка подключения"):
// on the port chosen in the port list, through the window's own port. A
// port the window holds open is closed first, as the check needs the line
// to itself; the port controls are unlocked, so that the user connects
// again once the cause is dealt with.
class WindowCheck {
public:
    WindowCheck(editor::MainWindow& window, link::Session& session, const platform::PortSystem& system,
                ProbeTimes times = {});

    // The device of the port chosen in the list ("/dev/ttyS0" for "COM1:").
    std::string chosenPort() const;
    // Checks the chosen port. What the window did for the check (the
    // connection closed) is told first among the report's findings' facts.
    Report check();
    // Watches `ms` for a cable plugged in now; a new port is offered in the
    // list, chosen and checked. None when no port appeared.
    std::optional<Report> checkCablePluggedInNow(int ms = 30000);
    // Whether the last check found the device missing: plugging the cable
    // in now is the way on.
    bool missing() const { return missing_; }

private:
    editor::MainWindow& w_;
    link::Session& session_;
    Doctor doctor_;
    bool missing_ = false;
};

}  // namespace configurator::doctor
