/*
 * Checks uploads through a GSM data call. ModemLine chains a simulated port, a simulated modem and
 * an RZ boot loader on one virtual loop, and runScripted runs the command-line upload with --csd
 * and --dial and returns its exit code, both outputs and the virtual time it took. The scripted
 * tests cover dials that do not connect, hang-up after a call that stood, and number checking; the
 * window tests drive a Flasher's window through dialling, an upload that waits for the call and a
 * call lost under an open question.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "loader/scripted_upload.h"
#include "sim/modem.h"
#include "support/loader_session.h"

namespace loader {
namespace modem_call_test {

using namespace std::chrono_literals;

const std::string PanelNumber = "+380671234567";

// The boot loader behind the simulated GSM modem, in virtual time.
struct ModemLine {
    // Raises the loop's wait limit to thirty virtual minutes for every test on this line.
    ModemLine() { loop.setWaitLimit(std::chrono::minutes(30)); }

    // Declaration order matters: each member takes references to those above it.
    support::WorkFolder folder;
    platform::VirtualEventLoop loop;
    sim::BootLoader bootLoader{loop, sim::BootLoader::Family::RZ};
    sim::Modem modem{loop, bootLoader};
    sim::SimulatedPort port{loop, modem};

    std::string written() const { return platform::textOf(port.written()); }
};

// The scripted upload through a call: `fwflasher --port P --upload F --csd --dial N`.
struct ScriptedRun {
    int code;
    std::string out, err;
    std::chrono::milliseconds took;
};
// The firmware has as many units in its header as blocks in its body, ten unless told otherwise;
// took is measured on the virtual clock.
ScriptedRun runScripted(ModemLine& m, const std::string& number, int blocks = 10)
{
    const std::string file =
        support::LoaderSession::firmwareFile(support::LoaderSession::firmware(blocks, Family::RZ, blocks));
    ScriptedUpload request;
    request.port = "/dev/ttyUSB7";
    request.file = file;
    request.csd = true;
    request.dial = number;
    std::ostringstream out, err;
    const auto start = m.loop.now();
    const int code = runScriptedUpload(request, m.loop, m.port, out, err);
    return {code, out.str(), err.str(), m.loop.now() - start};
}

TEST(ScriptedCall, ACallThatDoesNotConnectEndsTheRunAtOnceWithTheModemsAnswer)
{
    struct Case {
        const char* what;
        std::function<void(ModemLine&)> fault;
        std::string number, says, modemWord;
    } cases[] = {
        {"busy", [](ModemLine& m) { m.modem.dialOutcome = "BUSY"; }, PanelNumber, "занят", "BUSY"},
        {"no answer", [](ModemLine& m) { m.modem.dialOutcome = "NO ANSWER"; }, PanelNumber, "не ответил",
         "NO ANSWER"},
        {"a number nobody answers", [](ModemLine&) {}, "+380991112233", "не принял звонок", "NO CARRIER"},
        {"dialling refused", [](ModemLine& m) { m.modem.errorTo = "ATD"; }, PanelNumber, "отказался", "ERROR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModemLine m;
        c.fault(m);
        ScriptedRun run = runScripted(m, c.number);
        EXPECT_EQ(run.code, upload_exit::CallFailed);
        // A failed dial must end within the modem's ring time plus two seconds, without waiting
        // for a boot loader.
        EXPECT_LT(run.took, std::chrono::milliseconds(m.modem.ringMs) + 2s);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.modemWord), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("boot loader"), std::string::npos) << run.err;
        // No button to press in a scripted run.
        EXPECT_NE(run.err.find("позвоните снова"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("нажмите"), std::string::npos) << run.err;
        // No hang-up for a call that never stood.
        EXPECT_EQ(m.written(), "ATD" + c.number + "\r");
        EXPECT_EQ(run.out.find("Кладу трубку"), std::string::npos) << run.out;
        EXPECT_FALSE(m.bootLoader.greeted());
    }
}

TEST(ScriptedCall, ACallThatStandsIsHungUpAfterTheUploadAndALostOneIsNot)
{
    struct Case {
        const char* what;
        int dropAfterMs;
        int code;
        bool hungUp;
    } cases[] = {
        {"the call stands", 0, upload_exit::Uploaded, true},
        {"the call drops during the upload", 4000, upload_exit::ConnectionLost, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModemLine m;
        m.modem.dropCallAfterMs = c.dropAfterMs;
        // Sixty blocks keep the upload running past the drop in the second case.
        ScriptedRun run = runScripted(m, PanelNumber, 60);
        EXPECT_EQ(run.code, c.code) << run.err;
        const std::string written = m.written();
        // Hanging up writes "+++" and "ATH\r" and prints that the line is being hung up; a lost
        // call does none of this.
        EXPECT_EQ(written.find("+++") != std::string::npos, c.hungUp);
        EXPECT_EQ(written.find("ATH\r") != std::string::npos, c.hungUp);
        EXPECT_EQ(run.out.find("Кладу трубку") != std::string::npos, c.hungUp) << run.out;
    }
}

// The number goes into a modem command and is printed: one that would end
// the command early is refused before anything happens, and not repeated.
TEST(ScriptedCall, ANumberThatIsNoNumberIsRefusedWithoutEchoingIt)
{
    struct Case {
        std::string number;
        bool refused;
    } cases[] = {
        {"+380671234567\r\nATH", true},
        {"0671234567;\x1B", true},
        {"+38067xxxxxxx", true},
        {"+380671234567", false},
        {"*100#", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ScriptedArguments parsed =
            parseScriptedArguments({"--port", "/dev/ttyUSB0", "--upload", "fw.vyq", "--csd", "--dial", c.number});
        EXPECT_EQ(parsed.request.has_value(), !c.refused);
        EXPECT_EQ(!parsed.error.empty(), c.refused);
        // Holds for every case: the error text never carries the control characters or the letters
        // of the rejected number.
        EXPECT_EQ(parsed.error.find_first_of("\r\n\x1B"), std::string::npos);
        EXPECT_EQ(parsed.error.find("xxx"), std::string::npos);
    }
}

// The loader's window: a failed dial is told, dialling comes back, and an
// upload that waits for the boot loader through that call ends.
TEST(WindowCall, AFailedDialIsToldAndEndsAnUploadThatWaitsForIt)
{
    // Runs once with no upload and once with an upload waiting for the call, so both ways a dial
    // result arrives are covered.
    for (bool uploadWaiting : {false, true}) {
        SCOPED_TRACE(uploadWaiting ? "an upload waits" : "no upload");
        ModemLine m;
        platform::ScriptedHost host;
        Flasher flasher({m.loop, m.port, host});
        flasher.start();
        LoaderWindow& w = flasher.window();
        host.messages.clear();
        w.check("Check_csd_mode").userClick();
        w.button("Cmd(0)").userClick();
        // Set after the port is opened, so the busy answer applies to the dial below.
        m.modem.dialOutcome = "BUSY";
        w.text("Text_vyr_phone").setText(PanelNumber);
        const auto dialled = m.loop.now();
        w.button("Cmd_atd").userClick();
        // The dial button stays disabled while the dial is in progress.
        EXPECT_FALSE(w.button("Cmd_atd").enabled());
        if (uploadWaiting) {
            // The scripted host answers the file dialog with this file.
            host.files.push_back(
                support::LoaderSession::firmwareFile(support::LoaderSession::firmware(3, Family::RZ, 3)));
            w.uploadButton().userClick();  // returns when the upload has ended
        } else {
            // Without an upload, the loop must run past the ring time for the modem's answer to
            // arrive.
            m.loop.runFor(m.modem.ringMs + 500);
        }
        const std::string result = w.resultLine().caption();
        EXPECT_NE(result.find("занят"), std::string::npos) << result;
        // The result line names the button to press to dial again.
        EXPECT_NE(result.find("«Соединится»"), std::string::npos) << result;
        // Only an upload that ended says so in a box too, as every upload does.
        ASSERT_EQ(host.messages.size(), uploadWaiting ? 1u : 0u);
        if (uploadWaiting) {
            EXPECT_EQ(host.messages[0].text, result);
        }
        EXPECT_LT(m.loop.now() - dialled, std::chrono::milliseconds(m.modem.ringMs) + 2s);
        // All three buttons come back enabled once the failed dial has ended.
        for (const char* name : {"Cmd_atd", "Command_send_sms", "Command_open_file_"})
            EXPECT_TRUE(w.button(name).enabled()) << name;
        EXPECT_EQ(platform::textOf(m.port.written()), "ATD" + PanelNumber + "\r");

        // Dialling again works at once.
        m.modem.dialOutcome.clear();
        w.button("Cmd_atd").userClick();
        EXPECT_TRUE(m.loop.runUntil([&] { return m.modem.inCall(); }, 10s));
    }
}

// The modem's "NO CARRIER" while the wrong-file question is open: the
// upload ends as the call is lost, and nothing reaches the boot loader.
TEST(WindowCall, ACallThatDropsWhileTheQuestionIsOpenEndsTheUploadWithNothingSent)
{
    ModemLine m;
    platform::ScriptedHost host;
    Flasher flasher({m.loop, m.port, host});
    flasher.start();
    LoaderWindow& w = flasher.window();
    w.check("Check_csd_mode").userClick();
    w.button("Cmd(0)").userClick();
    w.text("Text_vyr_phone").setText(PanelNumber);
    w.button("Cmd_atd").userClick();
    ASSERT_TRUE(m.loop.runUntil([&] { return m.modem.inCall(); }, 10s));
    host.messages.clear();
    // Yes is queued for the question a file that is no firmware raises; the hook runs while that
    // question is shown.
    host.answers.push_back(platform::MessageAnswer::Yes);
    host.whileShown = [&](const platform::ScriptedHost::Message&) {
        // The call drops while the question is open and the loop runs half a second, so the
        // modem's "NO CARRIER" arrives before the answer is given.
        m.modem.dropCall();
        m.loop.runFor(500);
    };
    const UploadReport report = flasher.upload().run(
        support::LoaderSession::firmwareFile(support::LoaderSession::notFirmware()));
    // Even after the Yes answer the upload ends as a lost connection, the boot loader is never
    // greeted, and both buttons are enabled again.
    EXPECT_EQ(report.end, UploadEnd::ConnectionLost);
    EXPECT_FALSE(m.bootLoader.greeted());
    EXPECT_TRUE(w.uploadButton().enabled());
    EXPECT_TRUE(w.button("Cmd_atd").enabled());
}

}  // namespace modem_call_test
}  // namespace loader
