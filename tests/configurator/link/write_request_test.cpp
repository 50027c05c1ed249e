/*
 * Tests when a click on the write button is refused or carried through, using the simulated panel
 * of PanelSession. writeHeard scans the requests the panel heard for "write", and clickWrite
 * clicks and waits for the first message box. expectRefused checks that a refusal leaves nothing
 * pending or locked and the panel's image at factory state, and failFirstRead makes the first read
 * end without an applied dump. The tests show that only a whole configuration in the window lets
 * the write go out, and that writeSent tells whether all of it went out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "configurator/link/poll_cycle.h"
#include "fixtures_dir.h"
#include "support/panel_session.h"

namespace write_request_test {

using support::PanelSession;

bool writeHeard(const PanelSession& s)
{
    for (const std::string& name : s.heard())
        if (name == "write")
            return true;
    return false;
}

// Clicks "Записать настройки" and runs until the window tells how it went
// (refused, or written and read back) or 20 s have passed.
void clickWrite(PanelSession& s)
{
    s.w.button("Command_send").userClick();
    // The wait ends at the first message box, or after 20000 ms of virtual time.
    s.runUntil([&] { return !s.host.messages.empty(); }, 20000);
}

void expectRefused(PanelSession& s)
{
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, configurator::link::RequestButtons::IncompleteConfiguration);
    EXPECT_FALSE(s.session.panel.pending(devlink::Request::Write));
    EXPECT_TRUE(s.enabled("Command_send")) << "nothing is locked by a refused write";
    EXPECT_FALSE(writeHeard(s));
    // The panel's image still equals the factory image, so nothing was stored.
    EXPECT_EQ(s.panel.image, sim::Panel::factoryImage());
}

// A read that did not end with its dump applied: a checksum mismatch, or a
// dump that never came.
void failFirstRead(PanelSession& s, bool badChecksum)
{
    s.panel.badDumpChecksum = badChecksum;
    // The two faults exclude each other. A bad checksum lets the dump arrive but fail; otherwise
    // the panel ignores the read and no dump comes at all.
    s.panel.ignoresRead = !badChecksum;
    s.connect();
    // The read counts as over once the panel has heard two requests and writing is unlocked again.
    // Label_ok must not show the read-OK text.
    ASSERT_TRUE(s.runUntil([&] { return s.heard().size() >= 2 && s.enabled("Command_send"); }));
    EXPECT_NE(s.w.label("Label_ok").caption(), "L    OK");
    // The faults are cleared so that reads and writes made by the mend step succeed.
    s.panel.badDumpChecksum = false;
    s.panel.ignoresRead = false;
}

TEST(WriteRequest, AfterAFailedReadIsRefusedUntilTheWindowHoldsAWholeConfiguration)
{
    const std::string oneSetting = "Form1.Check_ring3.Value\t0\r\n";
    std::string complete;
    {
        std::ifstream in(std::filesystem::path(TEST_FIXTURES_DIR) / "factory.cfq", std::ios::binary);
        // The whole fixture file is read as raw bytes; it is the complete configuration that a
        // load must accept.
        complete.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Each step writes the given bytes to in.cfq, queues that name as the file dialog's answer,
    // and clicks open. A file holding one setting is not enough for a write.
    auto openFile = [](const std::string& bytes) {
        return [bytes](PanelSession& s) {
            std::ofstream("in.cfq", std::ios::binary) << bytes;
            s.host.files.push_back("in.cfq");
            s.w.button("Command_open_file").userClick();
        };
    };
    struct Case {
        const char* name;
        std::function<void(PanelSession&)> mend;  // nothing: the write comes straight after the read
        bool written;
    } cases[] = {
        {"nothing done", [](PanelSession&) {}, false},
        {"a file with one setting loaded", openFile(oneSetting), false},
        {"a complete file loaded", openFile(complete), true},
        {"factory reset",
         [](PanelSession& s) {
             s.w.button("Command_flat").userClick();
             // The factory reset asks a question first. It is cleared here so that the check below
             // finds an empty list.
             s.host.messages.clear();  // its question, answered "Да"
         },
         true},
        {"read again without error",
         [](PanelSession& s) {
             s.w.button("Command_receiv").userClick();
             s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK"; });
         },
         true},
    };
    for (bool badChecksum : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(badChecksum ? "checksum mismatch, " : "no dump, ") + c.name);
            PanelSession s;
            failFirstRead(s, badChecksum);
            c.mend(s);
            // No message may be up before the click, so the first message after it belongs to the
            // write.
            ASSERT_TRUE(s.host.messages.empty()) << s.host.messages[0].text;
            clickWrite(s);
            if (c.written) {
                ASSERT_EQ(s.host.messages.size(), 1u);
                // A write that goes through ends with an information box and exactly one stored
                // write on the panel.
                EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Information) << s.host.messages[0].text;
                EXPECT_EQ(s.panel.writesStored(), 1);
            } else {
                expectRefused(s);
            }
        }
    }
}

TEST(WriteRequest, AReadRequestTakesTheWholeConfigurationAwayUntilItsDumpIsApplied)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    EXPECT_TRUE(s.w.holds_configuration);
    s.panel.ignoresRead = true;
    s.w.button("Command_receiv").userClick();
    // The read click takes the configuration away at once. Because the panel ignores the read, no
    // dump ever brings it back, and the later write is refused.
    EXPECT_FALSE(s.w.holds_configuration);
    ASSERT_TRUE(s.runUntil([&] { return s.enabled("Command_send"); }));
    clickWrite(s);
    expectRefused(s);
}

// The followers of a write hear from the transfer itself whether all of it
// went out: a value without a byte form stops it before anything does.
TEST(WriteRequest, ItsFollowersHearWhetherAllOfTheWriteWentOut)
{
    const struct {
        const char* name;
        std::string ip;  // empty: as read
        bool whole;
    } cases[] = {
        {"as read", "", true},
        {"a value without a byte form", std::string(30, '1'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        s.linkUpAndUnlocked();
        std::optional<bool> sent;
        platform::Subscription followed = s.app.events().writeSent.subscribe([&](bool whole) { sent = whole; });
        if (!c.ip.empty())
            s.w[form1::Text_ip].setText(c.ip);
        s.w[form1::Command_send].userClick();
        ASSERT_TRUE(s.runUntil([&] { return sent.has_value(); }, 20000));
        EXPECT_EQ(*sent, c.whole);
        // Three more seconds let the last bytes of a whole write arrive before writeHeard is
        // checked.
        s.loop.runFor(3000);  // the last bytes reach the panel
        EXPECT_EQ(writeHeard(s), c.whole);
    }
}

}  // namespace write_request_test
