// The connection doctor's findings, one cause at a time: the system's side
// from a system told by the test, the line's side from simulated devices
// on a simulated line in virtual time.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <set>

#include "configurator/doctor/doctor.h"
#include "configurator/doctor/report_text.h"
#include "platform/virtual_event_loop.h"
#include "sim/boot_loader.h"
#include "sim/modem.h"
#include "sim/panel.h"
#include "sim/simulated_port.h"
#include "support/port_system_fixture.h"
#include "support/modem_ahead.h"

namespace doctor_test {

using configurator::doctor::Cause;
using configurator::doctor::Doctor;
using configurator::doctor::Report;

// USB identities given to the simulated system; expected report lines quote their ids, maker and
// product names.
const platform::UsbDevice Ftdi{"0403", "6001", "FTDI", "FT232R USB UART"};
const platform::UsbDevice Ch340{"1a86", "7523", "", "USB Serial"};
// Facts about a process that can hold the port: process id, name and command; the report quotes
// all three.
const platform::ProcessFacts ModemManager{812, "ModemManager", "/usr/sbin/ModemManager"};

// A device that sends bytes making no frame, now and then.
struct Noise : sim::Device {
    explicit Noise(platform::EventLoop& loop) : loop(loop) {}
    void attach(sim::LineEnd& line) override
    {
        // Sends the same four bytes three times at these points on the loop. The report is
        // expected to quote them in hex.
        for (int at : {100, 1200, 2600})
            loop.callLater(at, [&line] { line.sendToComputer({0x13, 0x37, 0xFF, 0x00}); });
    }
    // Ignores everything from the computer, so the doctor's "AT" gets no reply either.
    void receiveFromComputer(const platform::Bytes&) override {}
    platform::EventLoop& loop;
};

// A device pulled out while it is listened to.
struct Vanishing : sim::Device {
    explicit Vanishing(platform::EventLoop& loop) : loop(loop) {}
    // The line disappears 500 into the check, while the doctor is still listening.
    void attach(sim::LineEnd& line) override { loop.callLater(500, [&line] { line.vanish(); }); }
    void receiveFromComputer(const platform::Bytes&) override {}
    platform::EventLoop& loop;
};

using support::ModemAhead;

// The doctor over a simulated line to one device, on a system told by the test.
struct Bench {
    // Members are built in declaration order: the loop first, then the device made on it, then the
    // port over that device. Reordering the fields would hand out references to objects not yet
    // built. With no maker, the device is a simulated panel.
    explicit Bench(std::function<std::unique_ptr<sim::Device>(platform::EventLoop&)> make = {})
        : device(make ? make(loop) : std::make_unique<sim::Panel>(loop)), port(loop, *device)
    {
    }
    Report check(const std::string& path)
    {
        // A new Doctor for each check, on the same loop, port and system, so virtual time keeps
        // running across checks on one bench.
        Doctor doctor(loop, port, system);
        return doctor.check(path);
    }
    platform::VirtualEventLoop loop;
    support::FixedPortSystem system;
    std::unique_ptr<sim::Device> device;
    sim::SimulatedPort port;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void expectSays(const std::string& text, const std::vector<std::string>& parts)
{
    // Each missing part is reported with the whole text, so one run shows every gap.
    for (const std::string& part : parts)
        EXPECT_TRUE(contains(text, part)) << "missing: " << part << "\nin:\n" << text;
}

platform::DeviceAccess missingDevice()
{
    platform::DeviceAccess a;
    // Only `missing` is set, to the errno the system gives for a nonexistent path.
    a.missing = ENOENT;
    return a;
}

platform::DeviceAccess deniedDevice(const std::string& group)
{
    platform::DeviceAccess a;
    // The device exists, but readWrite stays false; the test finds this reported as Denied. The
    // group owns the device, and the user name reappears in the expected commands.
    a.exists = true;
    a.group = group;
    a.user = "ivan";
    return a;
}

platform::DeviceAccess openedWith(int error)
{
    platform::DeviceAccess a;
    // Readable and writable, yet opening fails with `error`. EIO is found to be a name without a
    // device behind it, and EBUSY a port held by a process the user cannot see.
    a.exists = a.readWrite = true;
    a.group = "dialout";
    a.openError = error;
    return a;
}

// What the system tells decides the finding before the line is touched.
TEST(Doctor, FindsTheSystemsCauseAndItsRemedy)
{
    struct Case {
        const char* name;
        std::function<void(support::FixedPortSystem&)> system;
        Cause cause;
        std::vector<std::string> said;
        // Parts that must not appear; it defaults to empty.
        std::vector<std::string> notSaid = {};
    } cases[] = {
        {"a missing device, with the devices there are",
         [](auto& s) {
             s.accesses["/dev/ttyUSB0"] = missingDevice();
             // The device list lets the report offer the ports that do exist, each with its driver
             // and any USB identity.
             s.devices = {{"/dev/ttyUSB1", "ftdi_sio", Ftdi}, {"/dev/ttyS0", "serial8250", {}}};
         },
         Cause::Missing,
         {"Устройства /dev/ttyUSB0 нет в системе.", "/dev/ttyUSB1 — FTDI FT232R USB UART, FTDI FT232R, 0403:6001 (ftdi_sio)",
          "/dev/ttyS0 (serial8250)", "Или выберите один из последовательных портов, перечисленных ниже."}},
        {"an adapter that brltty took from its driver",
         [](auto& s) {
             s.accesses["/dev/ttyUSB0"] = missingDevice();
             // An adapter is attached but has no port. The host controller on the same bus must
             // not be mentioned (see notSaid).
             s.usb = {Ch340, {"1d6b", "0002", "Linux", "xHCI Host Controller"}};
             // The rules file present on the system lets the report name what took the adapter
             // from its driver, and quote that path in its remedy.
             s.files = {"/usr/lib/udev/rules.d/85-brltty.rules"};
         },
         Cause::Missing,
         {"Адаптер USB Serial, CH340, 1a86:7523 подключён, но последовательного порта у него нет.",
          "правилами /usr/lib/udev/rules.d/85-brltty.rules", "sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules",
          "sudo apt remove brltty"},
         {"xHCI"}},
        {"a name with no device behind it",
         [](auto& s) { s.accesses["/dev/ttyUSB0"] = openedWith(EIO); }, Cause::Missing,
         {"Имя /dev/ttyUSB0 есть в системе, но устройства за ним нет."}},
        {"no access on Debian",
         [](auto& s) { s.accesses["/dev/ttyUSB0"] = deniedDevice("dialout"); }, Cause::Denied,
         {"Открывать /dev/ttyUSB0 могут участники группы dialout.", "Пользователь ivan не входит в группу dialout.",
          "sudo adduser ivan dialout", "новая группа действует только после нового входа"}},
        {"no access on Arch",
         [](auto& s) {
             s.accesses["/dev/ttyUSB0"] = deniedDevice("uucp");
             // The distribution name picks the command suggested for joining the group.
             s.distributionNames = {"arch"};
         },
         Cause::Denied, {"sudo gpasswd -a ivan uucp"}},
        {"no access on another distribution, the device the superuser's only",
         [](auto& s) {
             s.accesses["/dev/ttyUSB0"] = deniedDevice("root");
             // The device's group is one the user should not join, yet the remedy still adds the
             // user to dialout.
             s.distributionNames = {"fedora"};
         },
         Cause::Denied, {"sudo usermod -aG dialout ivan"}},
        {"added to the group since the login",
         [](auto& s) {
             s.accesses["/dev/ttyUSB0"] = deniedDevice("dialout");
             // The group database already lists the user but the login session does not, so the
             // advice is to log in again rather than to add the user.
             s.groups.database.push_back("dialout");
         },
         Cause::Denied, {"уже записан в группу dialout", "Выйдите из сеанса и войдите снова"}, {"sudo adduser"}},
        {"held by ModemManager",
         [](auto& s) {
             // The holder is found through `holding`. The remedy rule is built from the adapter's
             // vendor and product ids taken from the device list.
             s.devices = {{"/dev/ttyUSB0", "ch341", Ch340}};
             s.holding["/dev/ttyUSB0"] = {ModemManager};
         },
         Cause::Held,
         {"Порт /dev/ttyUSB0 занят другой программой.", "ModemManager (процесс 812: /usr/sbin/ModemManager)",
          "echo 'ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee "
          "/etc/udev/rules.d/99-panelsetup-modemmanager.rules",
          "sudo udevadm control --reload-rules && sudo udevadm trigger"}},
        {"held by ModemManager that should ignore it already",
         [](auto& s) {
             s.holding["/dev/ttyUSB0"] = {ModemManager};
             // The device already carries the ignore property, so the remedy is a restart instead
             // of a new rule.
             s.properties["/dev/ttyUSB0"] = {{"ID_MM_DEVICE_IGNORE", "1"}};
         },
         Cause::Held, {"sudo systemctl restart ModemManager"}, {"sudo tee"}},
        {"held by brltty",
         [](auto& s) {
             s.holding["/dev/ttyUSB0"] = {{655, "brltty", "/sbin/brltty -B"}};
             s.files = {"/lib/udev/rules.d/85-brltty.rules"};
         },
         Cause::Held, {"правилами /lib/udev/rules.d/85-brltty.rules", "sudo systemctl mask brltty-udev.service"}},
        {"held by a terminal program, found through the device's stable name",
         [](auto& s) {
             // The asked name links to another device, and the holder is registered only under the
             // link's target.
             s.links["/dev/ttyUSB0"] = "/dev/ttyUSB3";
             s.holding["/dev/ttyUSB3"] = {{4242, "minicom", "minicom -D /dev/ttyUSB3"}};
         },
         Cause::Held, {"minicom (процесс 4242: minicom -D /dev/ttyUSB3)", "kill 4242"}},
        {"held by a process this user cannot see",
         [](auto& s) {
             s.accesses["/dev/ttyUSB0"] = openedWith(EBUSY);
             // EBUSY with no holder recorded. The report names the candidate from the visible
             // process list and leaves the other process out.
             s.processes = {ModemManager, {1, "systemd", "/sbin/init"}};
         },
         Cause::Held,
         {"которого этому пользователю не видно", "ModemManager (процесс 812", "sudo fuser -v /dev/ttyUSB0",
          "ENV{ID_MM_DEVICE_IGNORE}=\"1\""},
         {"systemd"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        c.system(bench.system);
        const Report report = bench.check("/dev/ttyUSB0");
        // Asked about one port, the doctor reports exactly one finding.
        ASSERT_EQ(report.findings.size(), 1u);
        EXPECT_EQ(report.findings[0].cause, c.cause);
        // The report's exit status follows from its single finding's cause.
        EXPECT_EQ(report.exitStatus(), configurator::doctor::exitStatusOf(c.cause));
        const std::string text = configurator::doctor::reportText(report);
        expectSays(text, c.said);
        for (const std::string& part : c.notSaid)
            EXPECT_FALSE(contains(text, part)) << part << "\nin:\n" << text;
        // A cause found on the system's side is reported without writing a byte to the line.
        EXPECT_TRUE(bench.port.written().empty()) << "the line is left alone";
    }
}

// What answers on the line, listened to and then asked "AT".
TEST(Doctor, TellsWhatAnswersOnTheLine)
{
    using Make = std::function<std::unique_ptr<sim::Device>(platform::EventLoop&)>;
    struct Case {
        const char* name;
        Make device;
        Cause cause;
        std::vector<std::string> said;
        // Whether the doctor is expected to write "AT\r" after listening.
        bool asksAt;
    } cases[] = {
        {"a panel", [](auto& loop) { return std::make_unique<sim::Panel>(loop); }, Cause::Panel,
         {"На порту /dev/ttyUSB0 отвечает прибор: всё в порядке.", "Прошивка: RZ4.5", "Серийный номер: Q0012345"},
         false},
        {"a panel with noise between its frames",
         [](auto& loop) {
             auto panel = std::make_unique<sim::Panel>(loop);
             // Bytes between frames must not hide a panel that answers.
             panel->garbageBetweenFrames = true;
             return panel;
         },
         Cause::Panel, {"Прошивка: RZ4.5"}, false},
        {"a GSM modem", [](auto& loop) { return std::make_unique<ModemAhead>(loop); }, Cause::Modem,
         {"отвечает GSM-модем", "На команду AT пришёл ответ: AT OK", "--csd --connect --dial"}, true},
        {"the boot loader RZ",
         [](auto& loop) { return std::make_unique<sim::BootLoader>(loop, sim::BootLoader::Family::RZ); },
         Cause::BootLoader, {"загрузчик прибора (семейство RZ)", "fwflasher --port /dev/ttyUSB0"}, false},
        {"the boot loader RJ",
         [](auto& loop) { return std::make_unique<sim::BootLoader>(loop, sim::BootLoader::Family::RJ); },
         Cause::BootLoader, {"семейство RJ"}, false},
        {"bytes that make no frame", [](auto& loop) { return std::make_unique<Noise>(loop); }, Cause::Garbage,
         {"ни одна посылка прибора", "Принято: 13 37 FF 00", "115200 бод"}, true},
        {"silence",
         [](auto& loop) {
             auto panel = std::make_unique<sim::Panel>(loop);
             // A panel that never answers, so the line opens but stays quiet.
             panel->silent = true;
             return panel;
         },
         Cause::Silent, {"открывается, но молчит", "Проверьте кабель"}, true},
        {"a device pulled out meanwhile", [](auto& loop) { return std::make_unique<Vanishing>(loop); },
         Cause::Missing, {"Устройство /dev/ttyUSB0 исчезло во время проверки."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench(c.device);
        const Report report = bench.check("/dev/ttyUSB0");
        ASSERT_EQ(report.findings.size(), 1u);
        EXPECT_EQ(report.findings[0].cause, c.cause);
        expectSays(configurator::doctor::reportText(report), c.said);
        // In these cases "AT" is sent only for the modem, the noise and the silence. The panel,
        // the boot loaders and the device that vanished are identified without it.
        EXPECT_EQ(contains(platform::textOf(bench.port.written()), "AT\r"), c.asksAt);
        // Every check closes the port before returning, whatever the finding.
        EXPECT_FALSE(bench.port.isOpen()) << "the port is closed again";
        // Even the longest case finishes within ten seconds of virtual time.
        EXPECT_LE(bench.loop.now(), std::chrono::seconds(10));
    }
}

TEST(Doctor, APortThatCannotBeOpenedIsToldWithTheSystemsWords)
{
    Bench bench;
    // Opening fails with this code and system message; the report quotes the message as given.
    bench.port.failOpen(8002, "Ошибка ввода-вывода");
    const Report report = bench.check("/dev/ttyUSB0");
    EXPECT_EQ(report.findings[0].cause, Cause::OpenFailed);
    expectSays(configurator::doctor::reportText(report), {"Порт /dev/ttyUSB0 не открывается.", "Ошибка ввода-вывода"});
}

// Without a port every serial device is checked; a panel on any is success.
TEST(Doctor, WithoutAPortChecksEverySerialDevice)
{
    Bench bench;
    // Two devices: the first is denied, and the second leads to the bench's default panel.
    bench.system.devices = {{"/dev/ttyS0", "serial8250", {}}, {"/dev/ttyUSB0", "ftdi_sio", Ftdi}};
    bench.system.accesses["/dev/ttyS0"] = deniedDevice("dialout");
    // An empty path asks the doctor to check every serial device the system lists.
    const Report report = bench.check("");
    // One finding per listed device, in the order they were listed.
    ASSERT_EQ(report.findings.size(), 2u);
    EXPECT_EQ(report.findings[0].cause, Cause::Denied);
    EXPECT_EQ(report.findings[1].cause, Cause::Panel);
    // Success as soon as any device turns out to be a panel, even with another denied.
    EXPECT_EQ(report.exitStatus(), 0);

    Bench none;
    // No devices at all gives a single Missing finding rather than an empty report.
    const Report empty = none.check("");
    ASSERT_EQ(empty.findings.size(), 1u);
    EXPECT_EQ(empty.findings[0].cause, Cause::Missing);
    EXPECT_EQ(empty.exitStatus(), 30);
    expectSays(configurator::doctor::reportText(empty),
               {"Последовательных устройств в системе нет.", "В системе нет ни одного последовательного порта."});
}

TEST(Doctor, EachCauseHasAStatusOfItsOwnAndOnlyAPanelIsSuccess)
{
    std::set<int> statuses;
    for (Cause c : {Cause::Panel, Cause::Missing, Cause::Denied, Cause::Held, Cause::OpenFailed, Cause::Modem,
                    Cause::BootLoader, Cause::Garbage, Cause::Silent}) {
        const int status = configurator::doctor::exitStatusOf(c);
        // insert returns false in `second` on a repeat, so any two causes sharing a status fail
        // here.
        EXPECT_TRUE(statuses.insert(status).second) << status;
        EXPECT_EQ(status == 0, c == Cause::Panel);
        EXPECT_NE(status, 64);
    }
}

// "Plug the cable in now": the new device is chosen as soon as it appears.
TEST(Doctor, WatchesThirtySecondsForACablePluggedInNow)
{
    // -1 stands for a cable that is never plugged in.
    for (int plugAtMs : {10000, -1}) {
        SCOPED_TRACE(plugAtMs);
        Bench bench;
        // Called on each look at the system. It lists the USB device only once virtual time
        // reaches plugAtMs.
        bench.system.devicesNow = [&bench, plugAtMs]() -> std::vector<platform::SerialDeviceFacts> {
            std::vector<platform::SerialDeviceFacts> d{{"/dev/ttyS0", "serial8250", {}}};
            if (plugAtMs >= 0 && bench.loop.now() >= std::chrono::milliseconds(plugAtMs))
                d.push_back({"/dev/ttyUSB0", "ftdi_sio", Ftdi});
            return d;
        };
        Doctor doctor(bench.loop, bench.port, bench.system);
        // Waits up to 30000 for a device that was not there when the wait began.
        const std::optional<std::string> plugged = doctor.waitForNewDevice(30000);
        if (plugAtMs < 0) {
            EXPECT_FALSE(plugged);
            // With nothing plugged in, the whole wait runs out before the call returns empty.
            EXPECT_EQ(bench.loop.now(), std::chrono::seconds(30));
        } else {
            EXPECT_EQ(plugged, "/dev/ttyUSB0");
            // The new device is reported no later than 500 after it appears.
            EXPECT_LE(bench.loop.now(), std::chrono::milliseconds(plugAtMs + 500));
        }
    }
}

}  // namespace doctor_test
