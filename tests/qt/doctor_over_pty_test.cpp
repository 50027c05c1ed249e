// The connection doctor over a real pseudo-terminal with the real Qt port
// and the system as Linux tells it: the simulated panel, a modem, the boot
// loader, silence, and a pseudo-terminal another process holds open. The
// devices run on a thread of their own in real time.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "configurator/doctor/doctor.h"
#include "configurator/doctor/report_text.h"
#include "far_end.h"
#include "platform/linux_port_system.h"
#include "sim/boot_loader.h"
#include "sim/modem.h"
#include "sim/panel.h"
#include "support/modem_ahead.h"

namespace doctor_over_pty_test {

using configurator::doctor::Cause;
using support::FarEnd;
using support::ProgramSide;

struct SilentPanel : sim::Panel {
    explicit SilentPanel(platform::EventLoop& loop) : sim::Panel(loop) { silent = true; }
};

using support::ModemAhead;

template <class Device, class... Args>
configurator::doctor::Report checkOver(Args... args)
{
    FarEnd<Device> far(args...);
    far.start();
    ProgramSide program;
    platform::LinuxPortSystem system;
    configurator::doctor::Doctor doctor(program.loop, program.qtPort, system);
    return doctor.check(far.path());
}

void expectFinding(const configurator::doctor::Report& report, Cause cause, const std::string& said)
{
    ASSERT_EQ(report.findings.size(), 1u);
    const std::string text = configurator::doctor::reportText(report);
    EXPECT_EQ(report.findings[0].cause, cause) << text;
    EXPECT_NE(text.find(said), std::string::npos) << text;
}

TEST(DoctorOverPty, TellsThePanelTheModemTheBootLoaderAndSilenceApart)
{
    expectFinding(checkOver<sim::Panel>(), Cause::Panel, "Серийный номер: Q0012345");
    expectFinding(checkOver<ModemAhead>(), Cause::Modem, "На команду AT пришёл ответ: AT OK");
    expectFinding(checkOver<sim::BootLoader>(sim::BootLoader::Family::RZ), Cause::BootLoader, "семейство RZ");
    expectFinding(checkOver<SilentPanel>(), Cause::Silent, "открывается, но молчит");
}

// Another process holds the pseudo-terminal open: it is named, and the line
// is not touched.
TEST(DoctorOverPty, NamesTheProcessThatHoldsThePseudoTerminal)
{
    FarEnd<sim::Panel> far;
    far.start();
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Another program: none of this one's open files, the far end's included.
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
        [[maybe_unused]] int fd = ::open(far.path().c_str(), O_RDONLY | O_NOCTTY);
        ::pause();
        ::_exit(0);
    }
    platform::LinuxPortSystem system;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (system.holders(far.path()).empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    ProgramSide program;
    configurator::doctor::Doctor doctor(program.loop, program.qtPort, system);
    const configurator::doctor::Report report = doctor.check(far.path());
    ::kill(holder, SIGTERM);
    ::waitpid(holder, nullptr, 0);
    expectFinding(report, Cause::Held, "(процесс " + std::to_string(holder));
    EXPECT_FALSE(program.qtPort.isOpen());
}

}  // namespace doctor_over_pty_test
