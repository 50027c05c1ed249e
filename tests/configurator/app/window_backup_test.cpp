/*
 * Tests that a write to the panel first saves the configuration read before it, that a failed
 * backup asks before writing, and that settings prepared before connecting are saved as an
 * "unsent" file before the automatic read replaces them. Each test drives a support::PanelSession.
 * Its scripted host records every message shown and hands out queued answers and file names.
 * Controls are clicked by name, and runUntil advances the session until a condition holds. Tests
 * mostly learn that the window has finished by counting host messages, and learn what was saved by
 * listing the backup folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "configurator/app/safety_net.h"
#include "configurator/files/config_writer.h"
#include "platform/error.h"
#include "support/panel_session.h"

namespace window_backup_test {

namespace fs = std::filesystem;
using platform::MessageAnswer;

// Lists a folder's entries in no set order. The error_code overload gives an empty list for a
// folder that was never made, instead of throwing; the test of a write without a read relies on
// this.
std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        found.push_back(entry.path());
    return found;
}

// Makes the backup folder impossible to create: a plain file stands in its way.
void blockBackupFolderOf(const support::WorkFolder& folder)
{
    // The data folder must exist before the file can be written into it; otherwise the ofstream
    // fails without a sound and nothing blocks the backups.
    fs::create_directories(folder.dataFolder());
    std::ofstream(folder.dataFolder() / "panelsetup") << "a file";
}

// The configurator linked to a simulated panel, in a folder of its own
// whose data folder holds the backups.
class WindowSafetyTest : public ::testing::Test {
protected:
    // The configuration file the window's settings would give now.
    std::string windowFile() const { return configurator::files::encodeConfiguration(configurator::files::configurationEntries(s.w)); }

    // Writes and runs until the window has told how it went.
    void clickWrite()
    {
        // The count is taken before the click so that the wait ends on a message the write
        // produced, not on an earlier one.
        const std::size_t shown = s.host.messages.size();
        s.w.button("Command_send").userClick();
        s.runUntil([&] { return s.host.messages.size() > shown; });
    }
    // The only message since `from` says that the write was read back and found whole.
    void expectOnlyVerified(std::size_t from = 0)
    {
        // This is an assertion so that the index `from` is known to be in range before the message
        // is read.
        ASSERT_EQ(s.host.messages.size(), from + 1);
        EXPECT_EQ(s.host.messages[from].icon, platform::MessageIcon::Information) << s.host.messages[from].text;
    }

    void blockBackupFolder() { blockBackupFolderOf(s.folder); }

    support::PanelSession s;
    // The only backup a single write is expected to leave: the serial the simulated panel reports,
    // a fixed time stamp and the .cfq extension.
    const fs::path expectedCopy = s.folder.backupFolder() / "Q0012345-2010-12-09-140533.cfq";
};

TEST_F(WindowSafetyTest, WriteKeepsTheConfigurationReadBeforeIt)
{
    s.linkUpAndUnlocked();
    // Taken before the edit, so it is the panel's configuration as read, not the window after the
    // edit.
    const std::string read = windowFile();
    s.w.text("Text_len_beep").userEdit("90");
    clickWrite();

    // The caption the window shows after a write that was read back successfully.
    EXPECT_EQ(s.w.label("Label_ok").caption(), "S    OK");
    EXPECT_EQ(s.panel.writesStored(), 1);
    expectOnlyVerified();
    ASSERT_EQ(filesIn(s.folder.backupFolder()), std::vector<fs::path>{expectedCopy});
    EXPECT_EQ(support::fileBytes(expectedCopy), read);
    // The copy still holds the panel's 60 rather than the typed 90, which shows it was made before
    // the edit. Each entry is a key, a tab, the value and CRLF.
    EXPECT_NE(read.find("Form1.Text_len_beep.Text\t60\r\n"), std::string::npos);
}

TEST_F(WindowSafetyTest, WriteWithoutAReadHasNothingToKeepAndAsksNothing)
{
    // A bad checksum on the dump makes the automatic read fail; the wait below ends once the
    // window shows the failed-read caption and the write button is enabled again.
    s.panel.badDumpChecksum = true;
    s.connect();
    s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    :- (" && s.w.button("Command_send").enabled(); });
    // Turned off again so that the later write's read-back can succeed.
    s.panel.badDumpChecksum = false;
    // A failed read leaves no whole configuration to write; the factory one is.
    s.w.button("Command_flat").userClick();  // its question answered "Да"
    clickWrite();
    EXPECT_EQ(s.panel.writesStored(), 1);
    // `from` is 1 because the factory reset's question was the first message.
    expectOnlyVerified(1);
    // Nothing was read, so no backup is made and no backup question is asked.
    EXPECT_TRUE(filesIn(s.folder.backupFolder()).empty());
}

TEST(WindowSafety, AFailedBackupAsksBeforeWriting)
{
    const struct {
        const char* name;
        bool blockFolder;  // otherwise the disk is full
        MessageAnswer answer;
        int writes;
    } cases[] = {
        {"folder cannot be made, user declines", true, MessageAnswer::No, 0},
        {"folder cannot be made, user agrees", true, MessageAnswer::Yes, 1},
        {"disk full, user declines", false, MessageAnswer::No, 0},
    };
    // A fresh session per case keeps folders, queued answers and messages from leaking between
    // cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::PanelSession s;
        // Two ways to fail: a blocked folder, reported as PathNotFound, or a folder whose writer
        // throws DiskFull for every file.
        if (c.blockFolder)
            blockBackupFolderOf(s.folder);
        else
            s.app.safetyNet().useFolder(configurator::app::BackupFolder(
                s.folder.backupFolder(), [](const std::string&, std::string_view) { throw platform::Error(platform::errc::DiskFull); }));
        s.linkUpAndUnlocked();
        // Queued before the click so that the backup question finds its answer.
        s.host.answers.push_back(c.answer);
        s.w.button("Command_send").userClick();
        // The question, and for a write the message that it was read back.
        const std::size_t told = c.writes ? 2 : 1;
        s.runUntil([&] { return s.host.messages.size() >= told; }, 20000);

        ASSERT_EQ(s.host.messages.size(), told);
        const auto& question = s.host.messages[0];
        EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
        EXPECT_EQ(question.icon, platform::MessageIcon::Question);
        // The question quotes the system's own description of the error, chosen by the case.
        EXPECT_NE(question.text.find(platform::describe(c.blockFolder ? platform::errc::PathNotFound : platform::errc::DiskFull)), std::string::npos) << question.text;
        // It also names the backup folder, so the user knows where the copy could not go.
        EXPECT_NE(question.text.find(s.folder.backupFolder().string()), std::string::npos) << question.text;
        EXPECT_EQ(s.panel.writesStored(), c.writes);
        // A declined write leaves the window as it was, ready for another try.
        if (c.answer == MessageAnswer::No) {
            auto heard = s.heard();
            // The panel heard no write request at all.
            EXPECT_EQ(std::count(heard.begin(), heard.end(), "write"), 0);
            EXPECT_TRUE(s.w.button("Command_send").enabled());
            // No write is left queued in the link session to go out later.
            EXPECT_FALSE(s.session.panel.pending(devlink::Request::Write));
        }
    }
}

// Settings prepared before connecting: how the window is left before the connect.
TEST_F(WindowSafetyTest, SettingsPreparedBeforeConnectingAreKeptBeforeTheAutomaticRead)
{
    // Two entries in the configuration format. Opening this file sets the beep length to 90 and
    // names one zone.
    std::ofstream("prepared.cfq", std::ios::binary) << "Form1.Text_len_beep.Text\t90\r\nForm1.Text_z(0).Text\tGate\r\n";
    const struct {
        const char* name;
        std::function<void(support::PanelSession&)> prepare;
        // Whether an unsent copy and exactly one message are expected.
        bool kept;
    } cases[] = {
        {"nothing changed", [](support::PanelSession&) {}, false},
        {"typed", [](support::PanelSession& p) { p.w.text("Text_len_beep").userEdit("90"); }, true},
        {"loaded from a file",
         [](support::PanelSession& p) {
             // The host's file queue answers the open dialog with this name.
             p.host.files.push_back("prepared.cfq");
             p.w.button("Command_open_file").userClick();
         },
         true},
        {"factory reset after a change",
         [](support::PanelSession& p) {
             p.w.text("Text_len_beep").userEdit("90");
             p.w.button("Command_flat").userClick();
         },
         false},
        {"typed, then saved",
         [](support::PanelSession& p) {
             p.w.text("Text_len_beep").userEdit("90");
             // Saving to a file means the typed change is already kept somewhere, so no unsent
             // copy is expected.
             p.host.files.push_back("saved.cfq");
             p.w.button("Command_save_file").userClick();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::PanelSession p;
        fs::copy_file(s.folder.path() / "prepared.cfq", "prepared.cfq");
        c.prepare(p);
        // Drops messages from preparing, such as the factory reset's question, so the count below
        // covers only the connect.
        p.host.messages.clear();
        // The window's settings just before connecting; the unsent copy must equal these.
        const std::string prepared = configurator::files::encodeConfiguration(configurator::files::configurationEntries(p.w));
        p.linkUpAndUnlocked();
        // Runs until the panel has heard one request beyond those heard while linking up, which is
        // the automatic read.
        p.runUntilHeard(p.panel.heard().size() + 1);

        // Same fixed time stamp as the backup name, with "unsent" in place of the serial.
        const fs::path unsent = p.folder.backupFolder() / "unsent-2010-12-09-140533.cfq";
        EXPECT_EQ(fs::exists(unsent), c.kept);
        ASSERT_EQ(p.host.messages.size(), c.kept ? 1u : 0u);
        // In every case the automatic read still replaces the window's settings with the panel's
        // 60.
        EXPECT_EQ(support::settingValue(p.w, "Form1.Text_len_beep.Text"), "60");  // the panel's settings
        if (!c.kept)
            continue;
        EXPECT_EQ(support::fileBytes(unsent), prepared);
        const auto& told = p.host.messages[0];
        EXPECT_EQ(told.buttons, platform::MessageButtons::Ok);
        EXPECT_NE(told.text.find(unsent.string()), std::string::npos) << told.text;
        // The notice points the user at the open-file button by its quoted caption.
        EXPECT_NE(told.text.find("\"открыть файл\""), std::string::npos) << told.text;

        // The button brings them back.
        p.host.files.push_back(unsent.string());
        // Opening the unsent file restores the typed 90, which shows that the copy is usable.
        p.w.button("Command_open_file").userClick();
        EXPECT_EQ(support::settingValue(p.w, "Form1.Text_len_beep.Text"), "90");
    }
}

TEST_F(WindowSafetyTest, SettingsThatCannotBeKeptAreNotReplaced)
{
    // Blocked before the edit and the link, so the unsent copy cannot be written when the link
    // comes up.
    blockBackupFolder();
    s.w.text("Text_len_beep").userEdit("90");
    s.linkUp();
    s.runUntil([&] { return s.w.button("Command_send").enabled(); });

    auto heard = s.heard();
    // The automatic read is skipped altogether, because the settings it would replace could not be
    // kept.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "read"), 0);
    EXPECT_EQ(support::settingValue(s.w, "Form1.Text_len_beep.Text"), "90");
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].text.find(platform::describe(platform::errc::PathNotFound)), std::string::npos) << s.host.messages[0].text;
    // The message names the read button's caption, so the user can read deliberately.
    EXPECT_NE(s.host.messages[0].text.find("\"Считать настройки\""), std::string::npos);
    // The user's own read still replaces them when asked for.
    s.w.button("Command_receiv").userClick();
    // This caption marks a successful read.
    s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK"; });
    EXPECT_EQ(support::settingValue(s.w, "Form1.Text_len_beep.Text"), "60");
}

}  // namespace window_backup_test
