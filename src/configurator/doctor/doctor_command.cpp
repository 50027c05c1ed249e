/*
 * Runs the doctor from the command line: prints a heading, checks the given port (or every serial
 * device when the path is empty), prints the report and returns its exit status. The wait for a
 * cable is offered only when the report holds exactly one finding, that finding says the device is
 * missing, and the caller allows waiting. If a new port appears, that port alone is checked, and
 * its report and status replace the first ones.
 */
#include "configurator/doctor/doctor_command.h"

#include <ostream>

#include "configurator/doctor/doctor.h"
#include "configurator/doctor/report_text.h"
#include "platform/say.h"

namespace configurator::doctor {

int runDoctorCommand(platform::EventLoop& loop, platform::SerialPort& port, const platform::PortSystem& system,
                     const std::string& path, std::ostream& out, bool mayWaitForCable, int waitMs)
{
    using platform::say;
    Doctor doctor(loop, port, system);
    out << say("configurator", "Проверка подключения").str() << "\n\n" << std::flush;
    Report report = doctor.check(path);
    out << reportText(report) << std::flush;
    // With several findings the wait is not offered, even when one of them is Missing.
    const bool missing = report.findings.size() == 1 && report.findings.front().cause == Cause::Missing;
    if (!missing || !mayWaitForCable)
        return report.exitStatus();

    // The whole seconds are shown by integer division: 30000 prints 30, and 1500 prints 1.
    out << "\n" << say("configurator", "Подключите кабель сейчас: жду новый порт %1 с…").arg(waitMs / 1000).str()
        << "\n" << std::flush;
    const std::optional<std::string> plugged = doctor.waitForNewDevice(waitMs);
    if (!plugged) {
        out << say("configurator", "Новый порт не появился.").str() << "\n";
        // No port appeared, so the status stays the first report's, which here is the Missing
        // cause's.
        return report.exitStatus();
    }
    out << say("configurator", "Появился порт %1.").arg(*plugged).str() << "\n\n" << std::flush;
    Report again = doctor.check(*plugged);
    out << reportText(again);
    return again.exitStatus();
}

}  // namespace configurator::doctor
