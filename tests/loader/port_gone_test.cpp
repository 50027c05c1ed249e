/*
 * Tests what happens when the serial port disappears, and what a logged scripted upload writes to
 * its log. Each test builds a LoaderSession with a simulated device and opens the port. It then
 * either uploads a firmware file or makes the port vanish, and checks the host messages, whether
 * the port is open, and which window controls are enabled. The log test wraps the session port in
 * a LoggedSerialPort whose clock is the virtual loop, runs a scripted upload through it and reads
 * the log back line by line.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "link/port_buttons.h"
#include "loader/scripted_upload.h"
#include "loader/upload.h"
#include "platform/logged_serial_port.h"
#include "support/loader_session.h"

namespace loader {
namespace port_gone_test {

using support::LoaderSession;

// Checks the state after the port is lost: the controls for choosing and opening a port are
// enabled again, and those that need an open port are disabled. Each control name is streamed with
// its check, so a failure names the control.
void expectReadyForAnotherOpening(const LoaderSession& s)
{
    for (const char* name : {"Cmd(0)", "cmbPort", "Combo_com", "Check_csd_mode"})
        EXPECT_TRUE(s.w.form1.find(name)->enabled()) << name;
    for (const char* name : {"Command_open_file_", "Cmd_atd", "Cmd_ath", "Command_send_sms"})
        EXPECT_FALSE(s.w.form1.find(name)->enabled()) << name;
}

TEST(LoaderPortGone, AnUploadEndsAtOnceWithOneMessageAndThePortCanBeOpenedAgain)
{
    LoaderSession s;
    // The simulated device drops the port after its third block, partway through a ten-block file.
    s.device.vanishAfterBlock = 3;
    s.open();
    s.upload(LoaderSession::firmwareFile(LoaderSession::firmware(10, Family::RZ, 10)));
    // Ended by the port, not by waiting: no block answer is awaited in the window.
    EXPECT_LT(s.loop.now().count(), 5000);
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, Upload::PortGoneText);
    EXPECT_FALSE(s.port.isOpen());
    expectReadyForAnotherOpening(s);
    EXPECT_EQ(s.w.uploadButton().caption(), "Открыть и отправить файл");
}

TEST(LoaderPortGone, WhileIdleTheWindowSaysSoAndThePortCanBeOpenedAgain)
{
    LoaderSession s;
    s.open();
    // 100 ms of virtual time pass after the opening before the port vanishes, so the loss is not
    // mixed up with the opening itself.
    s.loop.runFor(100);
    s.port.vanishNow();
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text, devlink::portGoneText(s.w.form1, s.port));
    EXPECT_NE(s.host.messages[0].text.find("нажмите \"Открыть порт\""), std::string::npos) << s.host.messages[0].text;
    expectReadyForAnotherOpening(s);

    // Opening a second time must succeed and enable the upload button, which shows that the loss
    // left nothing half-open.
    s.open();
    EXPECT_TRUE(s.port.isOpen());
    EXPECT_TRUE(s.w.uploadButton().enabled());
}

// What the scripted upload leaves in a session log.
TEST(ScriptedUploadLog, TellsTheUploadAndItsEndAroundTheBytesInEntriesOfWholeBlocks)
{
    LoaderSession s;
    const std::string file = LoaderSession::firmwareFile(LoaderSession::firmware(3, Family::RZ, 3));
    std::ostringstream log;
    platform::LoggedSerialPort logged{s.port, log, [&s] { return s.loop.now(); }};
    std::ostringstream out, err;
    ScriptedUpload request;
    request.port = "/dev/ttyBOOT";
    request.file = file;
    ASSERT_EQ(runScriptedUpload(request, s.loop, logged, out, err), upload_exit::Uploaded) << err.str();
    logged.settle();

    std::vector<std::string> lines;
    std::istringstream in(log.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, 80));
    // Returns the index of the first line containing the text, or -1 if none does; the ordering
    // checks below compare these indices.
    auto where = [&](const std::string& part) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    };
    const int opened = where(" ** open /dev/ttyBOOT 115200,n,8,1");
    const int started = where(" ## upload of " + file);
    const int greeting = where(" -> 65 ");
    // The end marker is searched only up to its start, because lines were cut to 80 characters
    // above.
    const int ended = where(" ## upload ended: completed, 3 of 3 un");
    ASSERT_GE(opened, 0) << log.str();
    EXPECT_LT(opened, started);
    EXPECT_LT(started, greeting);
    EXPECT_LT(greeting, ended);
    // Each 130-byte block is one entry: a first row and four more.
    int blockRows = 0;
    for (const std::string& line : lines)
        blockRows += line.find("+128 ") != std::string::npos;
    EXPECT_EQ(blockRows, 3);
    EXPECT_EQ(log.str().find("unknown"), std::string::npos);
}

}  // namespace port_gone_test
}  // namespace loader
