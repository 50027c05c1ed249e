/*
 * Tests of the poll cycle, run through PanelSession, which joins the main window, a simulated
 * panel on a virtual event loop and the session object. Each test advances the loop and checks
 * four things: the commands the panel heard, the bytes the port wrote, the state of the window's
 * controls and the host's messages. A request raised by a button or by session.panel.request stays
 * pending until a complete status frame arrives, and then goes out one per frame. ImageStandIn
 * lets a test keep a dump instead of applying it, or hook the start of a write transfer. Timeouts
 * are checked to the millisecond by running the loop to one millisecond short of the limit and
 * then one more.
 */
#include <gtest/gtest.h>

#include "configurator/editor/form1_controls.h"
#include "configurator/link/poll_cycle.h"
#include "link/commands.h"
#include "support/panel_session.h"

namespace poll_cycle_test {

using support::PanelSession;

using platform::Bytes;
using platform::bytesOf;

// Expected as the title of the damaged-frame message checked below; it must match the window's
// title exactly.
const std::string Title = "Конфигуратор  ver.4.5_Q. от 06.12.2010";

TEST(PollCycle, TheFirstStatusFrameStartsTheReadAndTheReadCommandGoesOutInTheSameCycle)
{
    support::ImageStandIn image;
    image.keepDump = true;  // the cycle alone: the dump is kept, not applied
    PanelSession s(image);
    // Set before connecting, so the check after the first read shows that the automatic read
    // empties it.
    s.w.text("Text_file_name").setText("old.cfq");
    s.connect();
    // The first status frame starts the read in the same cycle, so the first command the panel
    // hears is "read", with no keep-alive before it.
    ASSERT_TRUE(s.runUntilHeard(1));
    EXPECT_EQ(s.heard(), (std::vector<std::string>{"read"}));
    // The port wrote exactly the read command and nothing more in that cycle.
    EXPECT_EQ(s.port.written(), bytesOf(devlink::readCommand()));
    EXPECT_TRUE(s.session.autoload_done);
    EXPECT_TRUE(s.session.est_shnur);
    // Sending the read clears its pending flag while the dump is still arriving.
    EXPECT_FALSE(s.session.panel.pending(devlink::Request::Read));
    EXPECT_EQ(s.w.text("Text_file_name").text(), "");
    EXPECT_EQ(s.w.label("Label_version").caption(), "RZ4.5");
    EXPECT_TRUE(s.w.label("Label_link").visible());
    for (const char* name : {"Command_receiv", "Command_send", "Command_flat", "Command_open_file"})
        EXPECT_FALSE(s.enabled(name)) << name;

    // The dump arrives; without an image decoder the controls come back.
    ASSERT_TRUE(s.runUntilHeard(2));
    // The command after the dump is the keep-alive.
    EXPECT_EQ(s.heard().back(), "poll");
    EXPECT_EQ(s.w.label("Label_ok").caption(), "100%");
    ASSERT_TRUE(image.kept);
    EXPECT_EQ(image.kept->image(), s.panel.image);
    for (const char* name : {"Command_receiv", "Command_send", "Command_flat", "Command_open_file", "SSTab1"})
        EXPECT_TRUE(s.enabled(name)) << name;
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(ReadRequest, EmptiesWhatTheReadWillFillAndLocksTheRequestButtons)
{
    // onClick is called directly on an unconnected session, so only the request's effect on the
    // window is checked.
    PanelSession s;  // not connected: the request alone
    configurator::editor::MainWindow& w = s.w;
    std::vector<std::string> emptied{"Text_file_name", "Text_charge1", "Text_charge2", "Text_pin"};
    std::vector<std::string> unticked{"Check_tone_on"};
    std::vector<std::string> firstEntry, zero;
    for (int i = 1; i <= 8; ++i) {
        emptied.push_back("Text_short" + std::to_string(i));
        unticked.push_back("Check_ring" + std::to_string(i));
        unticked.push_back("Check_sms" + std::to_string(i));
        firstEntry.push_back("Combo_sms" + std::to_string(i));
        zero.push_back("Text_f_" + std::to_string(i));
    }
    // Indices 0 to 8 inclusive, so nine phone fields are emptied.
    for (int i = 0; i <= 8; ++i)
        emptied.push_back(ui::indexed("phone", i));
    const std::vector<std::string> emptiedLabels{"Label_ok", "Label_clock", "Label_version", "Label_ID"};

    // Each control first gets a non-default value, so the checks after the click prove that the
    // request reset it.
    for (const std::string& name : emptied)
        w.text(name).setText("12");
    for (const std::string& name : unticked)
        w.check(name).setValue(1);
    for (const std::string& name : firstEntry)
        w.list(name).setListIndex(1);
    for (const std::string& name : zero)
        w.text(name).setText("50");
    for (const std::string& name : emptiedLabels)
        w.label(name).setCaption("x");
    w.showSerial("x");
    w.showFirmware("x");
    // Set so that the check further down shows the read request clears link_ok.
    s.session.link_ok = true;

    w.button("Command_receiv").onClick();

    for (const std::string& name : emptied)
        EXPECT_EQ(w.text(name).text(), "") << name;
    for (const std::string& name : unticked)
        EXPECT_EQ(w.check(name).value(), 0) << name;
    for (const std::string& name : firstEntry)
        EXPECT_EQ(w.list(name).listIndex(), 0) << name;
    for (const std::string& name : zero)
        EXPECT_EQ(w.text(name).text(), "0") << name;
    for (const std::string& name : emptiedLabels)
        EXPECT_EQ(w.label(name).caption(), "") << name;
    EXPECT_EQ(w.shownDevice().serial, "");
    EXPECT_EQ(w.shownDevice().firmware, "");
    for (const char* name : {"Command_open_file", "Command_save_file", "Command_flat", "Command_receiv", "Command_send",
                             "Command_set_time"})
        EXPECT_FALSE(s.enabled(name)) << name;
    // The tab control stays enabled: the read locks the file and request buttons, not the tabs.
    EXPECT_TRUE(s.enabled("SSTab1"));
    EXPECT_FALSE(s.session.link_ok);
    // The read is only made pending here; it goes out on the next status frame.
    EXPECT_TRUE(s.session.panel.pending(devlink::Request::Read));
}

TEST(SetClockRequest, LocksOnlyTheRequestButtonsAndRestartsTheTimeOut)
{
    PanelSession s;
    configurator::editor::MainWindow& w = s.w;
    for (const char* name : {"Label_ok", "Label_clock", "Label_version"})
        w.label(name).setCaption("x");
    // Linked in CSD mode, where the button is offered.
    s.session.link_ok = s.session.link_up = true;
    w.check("Check_csd_mode").setValue(1);
    w.button("Command_set_time").onClick();
    s.loop.runFor(30000);
    // The first click was 30 s ago. Without a restart the controls would unlock 10 s from here;
    // they stay locked through 39999 ms and unlock at 40000 ms.
    w.button("Command_set_time").onClick();  // restarted: counts 40 s from here
    EXPECT_EQ(w.label("Label_ok").caption(), "");
    EXPECT_EQ(w.label("Label_clock").caption(), "");
    // Set-clock empties Label_ok and Label_clock but, unlike the read, leaves the version alone.
    EXPECT_EQ(w.label("Label_version").caption(), "x");
    for (const char* name : {"Command_receiv", "Command_send", "Command_set_time"})
        EXPECT_FALSE(s.enabled(name)) << name;
    for (const char* name : {"Command_flat", "Command_open_file", "Command_save_file", "SSTab1"})
        EXPECT_TRUE(s.enabled(name)) << name;
    EXPECT_TRUE(s.session.panel.pending(devlink::Request::SetClock));
    EXPECT_FALSE(s.session.link_ok);
    s.loop.runFor(39999);
    EXPECT_FALSE(s.enabled("Command_receiv"));
    s.loop.runFor(1);
    EXPECT_TRUE(s.enabled("Command_receiv"));
}

TEST(PollCycle, AnAlarmTextThatReadsLikeAClockFrameDoesNotLoseTheDump)
{
    PanelSession s;
    const std::string text = "CLK: 10/12/09,14:05:33 door";
    // Clears 32 bytes from offset 768 and writes the 27-character alarm text there. It holds
    // "CLK:" and a date and time in the panel's shape; the test expects it back unchanged in
    // Text_short1.
    std::fill(s.panel.image.begin() + 768, s.panel.image.begin() + 800, 0);
    std::copy(text.begin(), text.end(), s.panel.image.begin() + 768);
    s.linkUpAndUnlocked();
    EXPECT_EQ(s.w.label("Label_ok").caption(), "L    OK");
    EXPECT_EQ(s.w.text("Text_short1").text(), text);
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(PollCycle, EachKeepAliveBlinksTheLinkIndicator)
{
    PanelSession s;
    s.linkUp();
    // The first colour is taken before any keep-alive counted below.
    std::vector<std::int32_t> colors{s.w.label("Label_link").backColor()};
    // Waits until the panel has heard 3, then 4, then 5 commands, recording the indicator colour
    // each time.
    for (std::size_t polls = 3; polls <= 5; ++polls) {
        ASSERT_TRUE(s.runUntilHeard(polls));
        colors.push_back(s.w.label("Label_link").backColor());
    }
    // Each colour differs from the one before, and each is one of two, so the indicator toggles on
    // every keep-alive.
    for (std::size_t i = 1; i < colors.size(); ++i)
        EXPECT_NE(colors[i], colors[i - 1]);
    for (std::int32_t c : colors)
        EXPECT_TRUE(c == ui::color::Highlight || c == ui::color::ButtonFace);
}

TEST(PollCycle, PendingRequestsGoOutOnePerStatusFrameInPriorityOrder)
{
    support::ImageStandIn image;
    PanelSession s(image);
    s.linkUp();
    std::size_t heardAtWrite = 0;
    // Records how many commands the panel had heard when the write transfer began.
    image.send = [&] { heardAtWrite = s.panel.heard().size(); };
    // Each request button locks the others, so several requests are
    // pending together only when raised between two cycles like this.
    s.w.grid("MSFlexGrid_csd_input").userClick(9, 3);  // switch output 1 on
    // Raised in the reverse of the order they go out, so the order heard comes from the cycle's
    // priority and not from the order they were raised.
    for (devlink::Request r : {devlink::Request::SetClock, devlink::Request::Write, devlink::Request::Read})
        s.session.panel.request(r);
    EXPECT_TRUE(s.session.panel.pending(devlink::Request::Read) && s.session.panel.pending(devlink::Request::Write) &&
                s.session.panel.pending(devlink::Request::SetClock) && s.session.panel.pending(devlink::Request::SetOutputs));

    // Entries 2 to 5 follow the requests. heardAtWrite is 3, so the write ran after "read" and
    // before "clock", and the keep-alive comes only once nothing is pending.
    ASSERT_TRUE(s.runUntilHeard(6, 60000));
    std::vector<std::string> heard = s.heard();
    EXPECT_EQ(std::vector<std::string>(heard.begin() + 2, heard.begin() + 6),
              (std::vector<std::string>{"read", "clock", "outputs", "poll"}));
    EXPECT_EQ(heardAtWrite, 3u);  // after the read, before the clock
    EXPECT_FALSE(s.session.panel.nextRequest().has_value());
    EXPECT_EQ(s.panel.lastClockCommandText(), "AT+CCLK=\"10/12/09,14:05:33+00\"");
    // Bit 0x01 of the panel's outputs is now set: the output switched on in the grid.
    EXPECT_EQ(s.panel.outputs & 0x01, 0x01);
    EXPECT_EQ(s.w.grid("MSFlexGrid_csd_input").cell(9, 3), "");
}

TEST(PollCycle, NothingIsSentWithoutACompleteStatusFrame)
{
    PanelSession s;
    s.linkUp();
    // Silent, so only the bytes fed by hand below reach the buffer.
    s.panel.silent = true;
    s.loop.runFor(2000);
    // Cleared, so only writes after this point count.
    s.port.clearWritten();
    s.session.panel.receive({0x4C, 0x49, 0x07, 0x45, 'R', 'Z'});  // a frame still arriving
    s.session.panel.request(devlink::Request::Read);
    s.session.panel.request(devlink::Request::SetClock);
    s.loop.runFor(6000);  // short of the silence that ends the link
    // Neither a keep-alive nor either pending request went out without a whole frame.
    EXPECT_TRUE(s.port.written().empty());
    EXPECT_TRUE(s.session.panel.pending(devlink::Request::Read) && s.session.panel.pending(devlink::Request::SetClock));
}

TEST(PollCycle, TheHelpWindowAppearsTwentySecondsAfterConnectingOnlyWhileNoCableAnswerCame)
{
    struct Case {
        const char* name;
        bool silent;
        bool csd;
        bool shown;
    } cases[] = {{"silent panel", true, false, true}, {"answering panel", false, false, false},
                 {"CSD mode", true, true, false}};
    for (const Case& c : cases) {
        PanelSession s;
        s.panel.silent = c.silent;
        s.w.check("Check_csd_mode").setValue(c.csd ? 1 : 0);
        s.connect();
        // The help window appears at exactly 20000 ms, and only for a silent panel outside CSD
        // mode.
        s.loop.runFor(19999);
        EXPECT_FALSE(s.w.help.shown()) << c.name;
        s.loop.runFor(1);
        EXPECT_EQ(s.w.help.shown(), c.shown) << c.name;
        // The help timer is stopped after it fires, so 30 s more leave the window as it was.
        EXPECT_EQ(s.w.timer("Timer_help").interval(), 0) << c.name;
        s.loop.runFor(30000);
        EXPECT_EQ(s.w.help.shown(), c.shown) << c.name;  // once only
    }
    // A separate session shows that the help window's Command1 closes it.
    PanelSession s;
    s.panel.silent = true;
    s.connect();
    s.loop.runFor(20000);
    ASSERT_TRUE(s.w.help.shown());
    s.w.help.button("Command1").userClick();
    EXPECT_FALSE(s.w.help.shown());
}

TEST(PollCycle, ASetClockWithoutAnswerUnlocksTheControlsAfterFortySeconds)
{
    PanelSession s;
    s.linkUp();
    s.panel.silent = true;
    // Three seconds of silence before the click, well under the limit that ends the link.
    s.loop.runFor(3000);
    // The button is offered in CSD mode, where the call's end tells that the link is lost.
    s.w.check("Check_csd_mode").setValue(1);
    s.w.button("Command_set_time").userClick();
    for (const char* name : {"Command_receiv", "Command_send", "Command_set_time"})
        EXPECT_FALSE(s.enabled(name)) << name;
    // The set-clock timeout is 40000 ms from the click.
    s.loop.runFor(39999);
    EXPECT_FALSE(s.enabled("Command_receiv"));
    s.loop.runFor(1);
    for (const char* name : {"Command_receiv", "Command_send", "Command_set_time", "SSTab1"})
        EXPECT_TRUE(s.enabled(name)) << name;
    // The unlock drops nothing: the clock request waits for a frame and no message is shown.
    EXPECT_TRUE(s.session.panel.pending(devlink::Request::SetClock));  // still pending for the next status frame
    EXPECT_TRUE(s.host.messages.empty());
}

// An old firmware's status frame, without its version, is too short to read:
// each is passed over, the third in a row is told in a message, and the
// first whole frame starts the automatic read.
TEST(PollCycle, ShortStatusFramesArePassedOverAndToldOnceTheyGoOn)
{
    PanelSession s;
    s.panel.version = "";  // an old firmware's frame without version
    s.connect();
    s.loop.runUntil([&] { return !s.host.messages.empty(); }, std::chrono::seconds(20));
    ASSERT_EQ(s.host.messages.size(), 1u);
    // The message comes when the count reaches DamagedInARowTold.
    EXPECT_EQ(s.session.skipped_frames, configurator::link::PollCycle::DamagedInARowTold);
    EXPECT_TRUE(s.host.messages[0].text.starts_with("Ответ прибора повреждён: кадр состояния"))
        << s.host.messages[0].text;
    EXPECT_NE(s.host.messages[0].text.find("старая версия ПО прибора"), std::string::npos) << s.host.messages[0].text;
    EXPECT_EQ(s.host.messages[0].title, Title);
    EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::None);
    EXPECT_EQ(s.host.messages[0].buttons, platform::MessageButtons::Ok);
    // No status frame has been read: no link yet, so nothing that needs one.
    for (const char* name : {"Command_flat", "Command_open_file", "SSTab1"})
        EXPECT_TRUE(s.enabled(name)) << name;
    for (const char* name : {"Command_receiv", "Command_send"})
        EXPECT_FALSE(s.enabled(name)) << name;
    // Without a whole frame the automatic read never goes out.
    EXPECT_TRUE(s.port.written().empty());
    // Seven more seconds of short frames add no second message.
    s.loop.runFor(7000);
    EXPECT_EQ(s.host.messages.size(), 1u) << "told once";

    s.panel.version = "RZ4.5";
    ASSERT_TRUE(s.runUntilHeard(1));
    EXPECT_EQ(s.heard().front(), "read");
    // A whole frame resets damaged_in_a_row to 0, while skipped_frames keeps its own count.
    EXPECT_EQ(s.session.damaged_in_a_row, 0);
}

TEST(PollCycle, ALongBufferIsCutToItsLast2200BytesBeforeAnySearch)
{
    // The buffer is a whole status frame followed by filler up to this length. At 3000 bytes it is
    // searched as it is: the frame at its start is found, a command goes out, and at most 3000
    // minus the frame length stays. At 3001 it is first cut to its last 2200 bytes, which drops
    // the frame, so nothing is written and at most 2200 stay.
    for (std::size_t length : {3000u, 3001u}) {
        PanelSession s;
        s.panel.silent = true;
        s.connect();
        Bytes received = s.panel.statusFrame();
        const std::size_t frame = received.size();
        received.resize(length, 0x30);
        s.session.panel.receive(received);
        s.loop.runFor(2000);
        EXPECT_EQ(s.port.written().empty(), length == 3001u) << length;
        EXPECT_LE(s.session.panel.received().size(), length == 3001u ? 2200u : 3000u - frame) << length;
    }
}

TEST(PollCycle, WriteAnswersAreShownAndTheKeepAliveStillGoesOut)
{
    struct Case {
        Bytes answer;
        const char* text;
    } cases[] = {{{0x41, 0x43, 0x03, 0x01}, "S    OK"}, {{0x4E, 0x4B, 0x02, 0x06}, "S    :- ("}};
    for (const Case& c : cases) {
        PanelSession s;
        s.linkUp();
        s.panel.silent = true;
        s.loop.runFor(3000);
        s.port.clearWritten();
        // Disabled first, so the check below proves that the answer enables it again.
        s.w.button("Command_send").setEnabled(false);
        s.session.panel.receive(c.answer);
        s.session.panel.receive(s.panel.statusFrame());
        s.loop.runFor(2000);
        EXPECT_EQ(s.w.label("Label_ok").caption(), c.text);
        EXPECT_TRUE(s.enabled("Command_send"));
        // The write answer and the status frame after it give exactly one keep-alive and nothing
        // else.
        EXPECT_EQ(s.port.written(), bytesOf(devlink::pollCommand()));
    }
}

TEST(PollCycle, ATickThatComesWhileACycleWaitsIsSkipped)
{
    support::ImageStandIn image;
    PanelSession s(image);
    s.linkUp();
    int transfers = 0;
    std::size_t writtenDuring = 0;
    // Stands in for a 7-second transfer. waitUntil keeps the loop running, so ticks and status
    // frames arrive while the cycle waits.
    image.send = [&] {
        ++transfers;
        std::size_t before = s.port.written().size();
        auto end = s.loop.now() + std::chrono::milliseconds(7000);
        s.loop.waitUntil([&] { return s.loop.now() >= end; });  // ticks and status frames come meanwhile
        writtenDuring = s.port.written().size() - before;
    };
    s.w.button("Command_send").userClick();
    s.loop.runUntil([&] { return transfers > 0 && !s.session.panel.pending(devlink::Request::Write); }, std::chrono::seconds(20));
    EXPECT_EQ(transfers, 1);
    // The transfer ran once, and no tick during it wrote anything: ticks that come while the cycle
    // waits are skipped.
    EXPECT_EQ(writtenDuring, 0u);
    std::size_t heard = s.panel.heard().size();
    ASSERT_TRUE(s.runUntilHeard(heard + 1));
    EXPECT_EQ(s.heard().back(), "poll");
    EXPECT_TRUE(s.host.messages.empty());
}

TEST(PollCycle, GarbageAndFramesInSmallPiecesStillKeepTheLinkAndTheBufferBounded)
{
    support::ImageStandIn image;
    image.keepDump = true;  // the cycle alone: the dump is kept, not applied
    PanelSession s(image);
    s.panel.garbageBetweenFrames = true;
    // Frames and garbage arrive in 7-byte pieces, so frames are split across many receives.
    s.panel.deliveryChunk = 7;
    s.connect();
    std::size_t longest = 0;
    // Clearing the help timer's handlers keeps it from acting during the 60-second run.
    s.w[form1::Timer_help].onTick.clear();
    // Sixty one-second steps, keeping the largest size the receive buffer reached.
    for (int i = 0; i < 60; ++i) {
        s.loop.runFor(1000);
        longest = std::max(longest, s.session.panel.received().size());
    }
    ASSERT_GE(s.heard().size(), 5u);
    EXPECT_EQ(s.heard().front(), "read");
    EXPECT_EQ(s.heard().back(), "poll");
    EXPECT_EQ(s.w.label("Label_ok").caption(), "100%");
    EXPECT_LE(longest, devlink::ReceivedBytes::Limit);
    EXPECT_TRUE(s.host.messages.empty());
}

}  // namespace poll_cycle_test
