// The connection check as the window offers it: by the messages about a port
// that cannot be opened, a panel that does not answer and a port gone, on the port chosen in the list, with
// the window's own connection closed first.

#include <gtest/gtest.h>

#include "configurator/doctor/report_text.h"
#include "configurator/doctor/window_check.h"
#include "platform/serial_devices.h"
#include "support/panel_session.h"
#include "support/port_system_fixture.h"

namespace window_check_test {

using configurator::doctor::Cause;

// Substring test used to check message texts by a fragment rather than in full; an empty part
// always counts as found.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs the same three failures twice, once with the host refusing the offered check and once
// accepting it, so the offer itself and what accepting it does are checked apart.
TEST(WindowCheck, TheMessagesAboutThePortOfferTheCheck)
{
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken);
        support::PanelSession s;
        int checks = 0;
        // Counts how often the window runs the connection check; only an accepted offer should
        // reach it.
        s.host.checkConnection = [&checks] { ++checks; };
        s.host.takesOffer = taken;

        // The port refuses to open with code 8005, which must give exactly one message titled with
        // that code and one offer of the check.
        s.port.failOpen(8005, "Порт /dev/ttyUSB0 занят другой программой.");
        s.connect();
        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].title, "Error#8005");
        EXPECT_EQ(s.host.offers, (std::vector<std::string>{"Проверка подключения"}));

        // With the link up but the panel silent, the second message has to come from the panel not
        // answering rather than from the port.
        s.linkUpAndUnlocked();
        s.panel.silent = true;
        s.runUntil([&] { return s.host.messages.size() == 2; });
        ASSERT_EQ(s.host.messages.size(), 2u);
        EXPECT_TRUE(contains(s.host.messages[1].text, "Прибор не отвечает на")) << s.host.messages[1].text;

        s.panel.silent = false;
        s.connect();
        // Waits until the panel has heard one more request, so the port vanishes during a live
        // connection and the third message is the one about a lost link.
        s.runUntilHeard(s.panel.heard().size() + 1);
        s.port.vanishNow();
        s.runUntil([&] { return s.host.messages.size() == 3; });
        ASSERT_EQ(s.host.messages.size(), 3u);
        EXPECT_TRUE(contains(s.host.messages[2].text, "Связь с прибором потеряна")) << s.host.messages[2].text;
        EXPECT_EQ(s.host.offers.size(), 3u);
        // One check per accepted offer: three messages, so three checks when taken and none when
        // refused.
        EXPECT_EQ(checks, taken ? 3 : 0);
    }
    // Without the check nothing is offered.
    support::PanelSession plain;
    // This session never sets checkConnection, so the port error still gives its message but no
    // offer.
    plain.port.failOpen(8005, "занят");
    plain.connect();
    EXPECT_EQ(plain.host.messages.size(), 1u);
    EXPECT_TRUE(plain.host.offers.empty());
}

TEST(WindowCheck, ChecksTheChosenPortClosingTheWindowsConnectionFirst)
{
    support::PanelSession s;
    support::FixedPortSystem system;
    // A fixed port system makes the device facts the check sees independent of the machine running
    // the test.
    configurator::doctor::WindowCheck check(s.w, s.session, system);
    // Before the user picks anything the check uses the first numbered port; a choice added to the
    // window's list then takes over.
    EXPECT_EQ(check.chosenPort(), platform::numberedPortPath(1));
    s.app.addPortChoice("/dev/ttyUSB0", true);
    EXPECT_EQ(check.chosenPort(), "/dev/ttyUSB0");

    s.linkUp();
    ASSERT_TRUE(s.port.isOpen());
    // The window's own connection is open here, so the check must close it before probing the same
    // port.
    const configurator::doctor::Report report = check.check();
    const std::string text = configurator::doctor::reportText(report);
    EXPECT_EQ(report.findings.at(0).cause, Cause::Panel) << text;
    EXPECT_TRUE(contains(text, "Соединение на порту /dev/ttyUSB0 закрыто для проверки: после неё нажмите "
                               "\"Соединиться (открыть порт)\" снова."))
        << text;
    EXPECT_FALSE(s.port.isOpen());
    // After the check the window is back in its unconnected state, with the connect button and
    // port list usable again.
    EXPECT_TRUE(s.enabled("Cmd(0)"));
    EXPECT_TRUE(s.enabled("cmbPort"));
    EXPECT_FALSE(check.missing());

    // The connection made again after the check works as before.
    const std::size_t heard = s.panel.heard().size();
    s.connect();
    // A fresh connect after the check must reach the panel again, shown by one more request heard.
    EXPECT_TRUE(s.runUntilHeard(heard + 1));
}

TEST(WindowCheck, ACablePluggedInNowIsOfferedChosenAndChecked)
{
    support::PanelSession s;
    support::FixedPortSystem system;
    platform::DeviceAccess none;
    // Giving this path ENOENT makes the first check report the cable as Missing.
    none.missing = ENOENT;
    system.accesses["/dev/ttyS0"] = none;
    // No serial devices exist until the loop clock reaches 5 s; from then on one USB adapter
    // appears, which stands for a cable plugged in while the check waits.
    system.devicesNow = [&]() -> std::vector<platform::SerialDeviceFacts> {
        if (s.loop.now() < std::chrono::seconds(5))
            return {};
        return {{"/dev/ttyUSB0", "ch341", platform::UsbDevice{"1a86", "7523", "", "USB Serial"}}};
    };
    configurator::doctor::WindowCheck check(s.w, s.session, system);
    EXPECT_EQ(check.check().findings.at(0).cause, Cause::Missing);
    EXPECT_TRUE(check.missing());
    // Waits for a new device, then chooses it and checks it; the result is the Panel finding, and
    // the chosen port and missing flag follow the new device.
    const std::optional<configurator::doctor::Report> plugged = check.checkCablePluggedInNow(30000);
    ASSERT_TRUE(plugged);
    EXPECT_EQ(plugged->findings.at(0).cause, Cause::Panel);
    EXPECT_EQ(check.chosenPort(), "/dev/ttyUSB0");
    EXPECT_FALSE(check.missing());
}

}  // namespace window_check_test
