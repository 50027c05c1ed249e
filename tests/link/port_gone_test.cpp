/*
 * Simulates the panel disappearing, either during its dump while connecting or during a write. The
 * tests check that exactly one critical message names the lost port, that the port is closed and
 * the controls are unlocked, and that nothing more is reported later. After that, connecting again
 * works in the same session. A second test shows that after a silent port leads to the help
 * window, the user can pick another port and connect.
 */
#include <gtest/gtest.h>

#include "link/port_link.h"
#include "support/panel_session.h"

namespace {

using support::PanelSession;

// How the panel goes away: in the middle of its dump, or in the middle of a write.
struct Vanishing {
    const char* name;
    // arrange prepares the session and the panel's vanishing point, then trigger starts the dump
    // or the write that runs into it.
    void (*arrange)(PanelSession&);
    void (*trigger)(PanelSession&);
};

const Vanishing ways[] = {
    {"during the dump", [](PanelSession& s) { s.panel.vanishInDumpAfter = 400; }, [](PanelSession& s) { s.connect(); }},
    {"during a write",
     [](PanelSession& s) {
         s.linkUpAndUnlocked();
         s.panel.vanishInWriteAfter = 200;
     },
     [](PanelSession& s) { s.w.button("Command_send").userClick(); }},
};

TEST(PortGone, TheWindowSaysSoUnlocksAndConnectsAgainWithoutARestart)
{
    for (const Vanishing& way : ways) {
        SCOPED_TRACE(way.name);
        PanelSession s;
        way.arrange(s);
        way.trigger(s);
        // Waits until a message appears, and fails if none does within the given limit.
        ASSERT_TRUE(s.runUntil([&] { return !s.host.messages.empty(); }, 30000));
        EXPECT_FALSE(s.port.isOpen());
        ASSERT_EQ(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].text, devlink::PortLink::portGoneText("COM1: — /dev/ttyS0"));
        EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Critical);
        for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com", "Command_flat", "Command_open_file",
                                 "Command_save_file", "SSTab1"})
            EXPECT_TRUE(s.enabled(name)) << name;
        // Without a link nothing can be read or written.
        for (const char* name : {"Command_receiv", "Command_send"})
            EXPECT_FALSE(s.enabled(name)) << name;
        EXPECT_FALSE(s.w.receive_command || s.w.send_command);
        // The write was cut off, so the panel must have stored none of it.
        EXPECT_EQ(s.panel.writesStored(), 0);
        s.loop.runFor(10000);
        EXPECT_EQ(s.host.messages.size(), 1u) << "nothing else is reported: " << s.host.messages.back().text;

        // The panel is plugged in again, and the user connects.
        s.panel.vanishInDumpAfter = -1;
        s.panel.vanishInWriteAfter = -1;
        s.host.messages.clear();
        s.connect();
        ASSERT_TRUE(s.port.isOpen());
        EXPECT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK"; }));
        for (const auto& m : s.host.messages)
            EXPECT_EQ(m.icon, platform::MessageIcon::Information) << m.text;  // only the safety net's notice
    }
}

TEST(PortGone, AfterTheHelpWindowTheUserCanChooseAnotherPort)
{
    PanelSession s;
    s.panel.silent = true;  // the wrong port: nobody answers
    s.connect();
    // While the connection attempt runs, Cmd(0) is disabled.
    EXPECT_FALSE(s.enabled("Cmd(0)"));
    ASSERT_TRUE(s.runUntil([&] { return s.w.help.shown(); }, 25000));
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com"})
        EXPECT_TRUE(s.enabled(name)) << name;

    s.panel.silent = false;
    // Index 2 is the COM3 entry, so the port opened is number 3.
    s.w.list("cmbPort").setListIndex(2);
    s.connect();
    EXPECT_TRUE(s.host.messages.empty());
    EXPECT_TRUE(s.port.isOpen());
    EXPECT_EQ(s.port.portNumber(), 3);
    EXPECT_TRUE(s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK"; }));
    // Once the link is up, Cmd(0) is disabled again.
    EXPECT_FALSE(s.enabled("Cmd(0)"));
}

}  // namespace
