/*
 * Runs the connection check from the main window through the window's own port. check() first
 * closes a connection the window holds and shows the link as down. It also unlocks the port
 * controls, then has the Doctor check the port chosen in the list and records whether the device
 * was missing. checkCablePluggedInNow() waits for a new device, adds it to the list as the choice
 * and runs check() on it.
 */
#include "configurator/doctor/window_check.h"

#include "configurator/editor/form1_controls.h"
#include "configurator/link/link_down.h"
#include "link/port_buttons.h"
#include "link/port_choices.h"
#include "link/port_controls.h"
#include "platform/say.h"
#include "platform/serial_devices.h"

namespace configurator::doctor {

WindowCheck::WindowCheck(editor::MainWindow& window, link::Session& session, const platform::PortSystem& system,
                         ProbeTimes times)
    : w_(window), session_(session), doctor_(window.services.loop, window.services.port, system, times)
{
}

std::string WindowCheck::chosenPort() const
{
    const ui::List& ports = w_[port_controls::cmbPort];
    // No selection (index -1) counts as the first entry. Entries below NumberedPorts are numbered
    // ports, so index 0 gives numbered port 1. Later entries are device names turned back into
    // paths.
    const int choice = ports.listIndex() < 0 ? 0 : ports.listIndex();
    if (choice >= devlink::NumberedPorts)
        return devlink::devicePathOf(ports.item(choice));
    return platform::numberedPortPath(choice + 1);
}

Report WindowCheck::check()
{
    std::string closed;
    platform::SerialPort& port = w_.services.port;
    if (port.isOpen()) {
        const std::string name = devlink::shownPortName(w_.form1, port);
        port.note("connection check: the port is closed for it");
        port.close();
        link::showLinkDown(w_, session_);
        session_.autoload_done = false;
        w_[form1::Timer_help].setInterval(0);
        devlink::unlockPortControls(w_.form1);
        closed = platform::say("configurator", "Соединение на порту %1 закрыто для проверки: после неё нажмите "
                                               "\"%2\" снова.")
                     .arg(name)
                     .arg(platform::shownInWindow("Form1", w_[port_controls::CmdN(0)].caption()));
    }
    Report report = doctor_.check(chosenPort());
    if (!closed.empty())
        report.findings.front().facts.insert(report.findings.front().facts.begin(), closed);
    missing_ = report.findings.front().cause == Cause::Missing;
    return report;
}

std::optional<Report> WindowCheck::checkCablePluggedInNow(int ms)
{
    const std::optional<std::string> plugged = doctor_.waitForNewDevice(ms);
    if (!plugged)
        return std::nullopt;
    devlink::addPortChoice(w_.form1, *plugged, true);
    return check();
}

}  // namespace configurator::doctor
