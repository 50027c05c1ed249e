/*
 * Tests the serial link of the configurator window through a PanelSession, which bundles the
 * window `w`, a simulated port and panel, a virtual event loop and a scripted host that records
 * message boxes, dialogs and quitting. The Connect tests set the port list, flow list and settings
 * text, call connect, and then check what the port was opened with and which controls are locked.
 * The Exit test scripts the host's answers to the save question and the file dialog, then clicks
 * exit and checks saving and quitting. The Receive and Sending tests advance virtual time and
 * inspect the protocol buffer, the terminal text and the port's write log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "link/terminal_text.h"
#include "platform/error.h"
#include "support/panel_session.h"
#include "platform/utf8.h"

namespace port_link_test {

using support::PanelSession;

// Each case pairs list positions with the expected port number, which is the list index plus one
// (index 15 opens port 16). The flow list index is compared with handshaking() unchanged.
TEST(Connect, OpensTheChosenPortWithTheWindowsSettingsAndLocksThePortControls)
{
    struct Case {
        int portIndex;
        int flowIndex;
        std::string settings;
        int expectedNumber;
    } cases[] = {{0, 0, "9600,n,8,1", 1}, {15, 3, "115200,n,8,1", 16}, {4, 2, "19200,e,7,2", 5}};
    for (const Case& c : cases) {
        PanelSession s;
        s.w.list("cmbPort").setListIndex(c.portIndex);
        s.w.list("Combo_com").setListIndex(c.flowIndex);
        s.w.text("txtComSet").setText(c.settings);
        s.connect();
        ASSERT_TRUE(s.port.isOpen());
        EXPECT_EQ(s.port.portNumber(), c.expectedNumber);
        EXPECT_EQ(s.port.handshaking(), c.flowIndex);
        // Only the baud rate is compared, and it is taken from the same PortSettings::parse the
        // link uses, so the test does not hard-code the parser's output.
        EXPECT_EQ(s.port.settings().baud, platform::PortSettings::parse(c.settings).baud);
        // After a successful open, every control that could change the port is disabled in each
        // case, and so are the read and send commands.
        for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com", "Check_csd_mode", "txtComSet", "Command_receiv",
                                 "Command_send"})
            EXPECT_FALSE(s.enabled(name)) << name;
        // Outside CSD mode the help timer is armed at 20000; InCsdModeTheHelpTimerStaysOff expects
        // 0 instead.
        EXPECT_EQ(s.w.timer("Timer_help").interval(), 20000);
        EXPECT_FALSE(s.w.label("Label_link").visible());
        // A successful open raises no message box at all.
        EXPECT_TRUE(s.host.messages.empty());
    }
}

TEST(Connect, ADevicePathAfterTheNumberedPortsIsOpenedByItsPath)
{
    PanelSession s;
    s.app.addPortChoice("/dev/ttyUSB0", false);
    s.app.addPortChoice("/dev/pts/7", true);
    // No list index is set here, yet connect opens the entry added with `true`. The count of 18
    // means the list held 16 numbered ports before the two paths were added.
    EXPECT_EQ(s.w.list("cmbPort").count(), 18);
    s.connect();
    EXPECT_TRUE(s.port.isOpen());
    EXPECT_EQ(s.port.devicePath(), "/dev/pts/7");
}

TEST(Connect, AFailedOpenShowsTheErrorAndLeavesThePortControlsUsable)
{
    PanelSession s;
    // The open fails with this text. The box repeats the text unchanged, with a critical icon and
    // only an OK button.
    s.port.failOpen(platform::errc::PortOpenFailed, "Port is busy");
    s.connect();
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, "Port is busy");
    EXPECT_EQ(s.host.messages[0].title, "Error#8010");
    EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Critical);
    EXPECT_EQ(s.host.messages[0].buttons, platform::MessageButtons::Ok);
    // The port choice stays usable so that another port can be tried. txtComSet, however, stays
    // disabled even after the failure.
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com"})
        EXPECT_TRUE(s.enabled(name)) << name;
    EXPECT_FALSE(s.enabled("txtComSet"));

    // The user picks another port and tries again.
    s.w.list("cmbPort").setListIndex(1);
    // The failure set by failOpen does not repeat on this attempt, and list index 1 opens port 2.
    s.connect();
    EXPECT_TRUE(s.port.isOpen());
    EXPECT_EQ(s.port.portNumber(), 2);
}

TEST(Connect, InCsdModeTheHelpTimerStaysOffAndTheModemIsStarted)
{
    // The session is given a ModemStartCount so the test can count modem start-ups. With CSD
    // ticked, one connect starts the modem exactly once and leaves the help timer at interval 0.
    support::ModemStartCount modem;
    PanelSession s(modem);
    s.w.check("Check_csd_mode").setValue(1);
    s.connect();
    EXPECT_EQ(modem.starts, 1);
    EXPECT_EQ(s.w.timer("Timer_help").interval(), 0);
}

// What the exit question leads to, with the file save run for real.
TEST(Exit, EndsOnlyWhenTheSettingsAreSavedOrTheUserLeavesWithoutThem)
{
    using platform::MessageAnswer;
    // Each case scripts one answer to the exit question and one answer to the save dialog (a file
    // name, or nullopt for Cancel), then states whether the file should exist and whether the
    // program should quit.
    const struct {
        const char* name;
        MessageAnswer answer;
        std::optional<std::string> chosenFile;  // the save dialog's answer; none cancels it
        bool saved;
        bool ends;
    } cases[] = {
        {"Да, file chosen", MessageAnswer::Yes, "kept.cfq", true, true},
        {"Да, save dialog cancelled", MessageAnswer::Yes, std::nullopt, false, false},
        {"Да, the file cannot be written", MessageAnswer::Yes, "no-such-folder/kept.cfq", false, false},
        {"Нет", MessageAnswer::No, std::nullopt, false, true},
        {"Отмена", MessageAnswer::Cancel, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        // The link is brought up with the commands enabled, and the user edits a field before
        // exiting.
        s.linkUpAndUnlocked();
        s.w.text("Text_len_beep").userEdit("90");
        s.host.answers.push_back(c.answer);
        s.host.files.push_back(c.chosenFile);
        // The snapshot is taken after the edit, so a case that stays open must also keep the
        // edited value.
        const auto settingsBefore = s.settings();
        s.w.button("Cmd(1)").userClick();

        ASSERT_GE(s.host.messages.size(), 1u);
        EXPECT_EQ(s.host.messages[0].text, "Сохранить конфигурацию в файл?");
        EXPECT_EQ(s.host.messages[0].title, "Выход с конфигуратора");
        EXPECT_EQ(s.host.messages[0].buttons, platform::MessageButtons::YesNoCancel);
        // The save dialog opens only after a Yes answer; No and Cancel never reach it.
        EXPECT_EQ(s.host.dialogs.size(), c.answer == MessageAnswer::Yes ? 1u : 0u);
        // Only the case with a chosen, writable file is expected to leave kept.cfq in the working
        // directory. The case with a missing folder fails to save and keeps the window open.
        EXPECT_EQ(std::filesystem::exists("kept.cfq"), c.saved);
        EXPECT_EQ(s.host.quitCalled, c.ends);
        if (c.ends)
            continue;
        // Staying leaves the window working as it was: the settings, the
        // link and the commands.
        EXPECT_EQ(s.settings(), settingsBefore);
        for (const char* name : {"Command_receiv", "Command_send", "Command_open_file", "Command_save_file", "Cmd(1)"})
            EXPECT_TRUE(s.enabled(name)) << name;
        EXPECT_TRUE(s.w.label("Label_link").visible());
        // When the window stays open, ten more seconds of virtual time must bring further requests
        // to the panel, which shows the poll cycle kept running. The help window must not have
        // appeared.
        const std::size_t heard = s.panel.heard().size();
        s.loop.runFor(10000);
        EXPECT_GT(s.panel.heard().size(), heard);
        EXPECT_FALSE(s.w.help.shown());
    }
}

TEST(Receive, BytesGoToThePanelProtocolAndToTheTerminalAsTextLineErrorsAreIgnored)
{
    PanelSession s;
    s.connect();
    // Framing and break events arrive before any data and add nothing to the protocol buffer.
    s.port.injectLineError(platform::PortEvent::Framing);
    s.port.injectLineError(platform::PortEvent::Break);
    EXPECT_TRUE(s.session.panel.received().empty());

    // The protocol buffer then holds exactly this one frame, so it can be compared byte for byte.
    s.loop.runFor(3500);  // the panel's first status frame, not yet taken by a cycle
    const platform::Bytes frame = s.panel.statusFrame();
    EXPECT_EQ(s.session.panel.received().bytes(), std::string(frame.begin(), frame.end()));
    const std::string terminal = s.w.text("Text_at").text();
    // The frame's control byte shows as a placeholder.
    EXPECT_NE(terminal.find(std::string("LI") + devlink::NoTextByte + "ERZ4.5"), std::string::npos);
    // The caret sits at the end of the terminal text, counted in UTF-8 characters rather than
    // bytes.
    EXPECT_EQ(s.w.text("Text_at").caret(), static_cast<int>(platform::utf8::length(terminal)));
}

TEST(Receive, AFloodIsCutAsItArrivesAndAFrameAfterItIsStillFound)
{
    // About 11 and 100 bytes a millisecond.
    for (int baud : {115200, 1000000}) {
        SCOPED_TRACE(baud);
        // The session is built with the given line speed, so the flood arrives at that rate.
        PanelSession s(baud);
        s.connect();
        std::size_t longest = 0, longestTerminal = 0;
        // The port's own handler is wrapped so that the buffer and terminal sizes are sampled
        // after every event. This catches a peak that a single check at the end would miss.
        auto handler = s.port.onEvent;
        s.port.onEvent = [&](platform::PortEvent e) {
            handler(e);
            longest = std::max(longest, s.session.panel.received().size());
            longestTerminal = std::max(longestTerminal, platform::utf8::length(s.w.text("Text_at").text()));
        };
        // Bytes that start no frame marker.
        platform::Bytes noise(300000);
        for (std::size_t i = 0; i < noise.size(); ++i)
            noise[i] = static_cast<std::uint8_t>(0x80 | (i * 7 % 0x7F));
        s.panel.sendRaw(noise);
        s.panel.sendRaw(s.panel.statusFrame());
        // Virtual time covers the flood at ten bits per byte, plus 100 ms. At 115200 baud that is
        // 300000*10*1000/115200 = 26041 ms, so the loop runs 26141 ms.
        s.loop.runFor(static_cast<int>(noise.size() * 10 * 1000 / baud) + 100);
        EXPECT_GT(longest, 0u);
        // The protocol buffer never exceeds Limit and the terminal never exceeds 120 characters at
        // any sampled moment, so the flood is trimmed while it arrives, not afterwards.
        EXPECT_LE(longest, devlink::ReceivedBytes::Limit);
        EXPECT_LE(longestTerminal, 120u);
        // The status frame sent behind the noise must still be found, so the panel hears a read
        // within 3 s.
        ASSERT_TRUE(s.runUntilHeard(1, 3000));
        EXPECT_EQ(s.heard().front(), "read");
    }
}

TEST(Sending, PacedSendingHandsOverOneByteAtATimeWholeSendingAllAtOnce)
{
    PanelSession s;
    s.linkUp();
    s.port.clearWritten();
    // The index is taken after clearWritten, so it marks the first write that belongs to the clock
    // request.
    std::size_t writesBefore = s.port.writes().size();
    s.session.panel.request(devlink::Request::SetClock);
    s.runUntilHeard(3);
    const auto& writes = s.port.writes();
    // Each of the first 38 writes after the request carries a single byte, which is what paced
    // sending looks like.
    ASSERT_GE(writes.size(), writesBefore + 38);
    for (std::size_t i = writesBefore; i < writesBefore + 38; ++i)
        EXPECT_EQ(writes[i].bytes.size(), 1u);
    // One byte takes about 1.04 ms at 9600 baud; each waits for the one before.
    EXPECT_GE(writes[writesBefore + 37].at - writes[writesBefore].at, std::chrono::milliseconds(37));

    s.runUntilHeard(4);
    EXPECT_EQ(s.heard().back(), "poll");
    // The poll that follows goes out whole, as one write of 6 bytes.
    EXPECT_EQ(s.port.writes().back().bytes.size(), 6u);
}

}  // namespace port_link_test
