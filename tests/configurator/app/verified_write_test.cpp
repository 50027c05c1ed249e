/*
 * Checks that a write the panel acknowledges is followed by a read-back compared setting by
 * setting, and what the window, the marks, the file name and the backups show afterwards.
 * writeAndAwaitOutcome presses the write button and runs the loop until one more message appears,
 * so each test then inspects that message, the result label and the panel's record of commands
 * heard. The simulated panel can be made to store one byte differently, send a dump with a bad
 * checksum or ignore reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "configurator/app/change_marks.h"
#include "configurator/image/encoder.h"
#include "configurator/image/write_transfer.h"
#include "image/codes.h"
#include "support/panel_session.h"

namespace verified_write_test {

namespace fs = std::filesystem;
using support::PanelSession;
using support::settingValue;

// Presses "Записать настройки" and runs until the window tells how the write went.
void writeAndAwaitOutcome(PanelSession& s)
{
    // Counting messages first lets the wait end on this write's outcome rather than on an earlier
    // message.
    const std::size_t shown = s.host.messages.size();
    s.w.button("Command_send").userClick();
    s.runUntil([&] { return s.host.messages.size() > shown; });
}

TEST(VerifiedWrite, AnAcknowledgedWriteIsReadBackAndComparedSettingBySetting)
{
    const struct {
        const char* name;
        // -1 stores everything as sent; 263 makes the panel keep the siren time otherwise.
        int misstoredOffset;
        const char* result;
        platform::MessageIcon icon;
        const char* told;
        const char* beepInWindow;
        const char* fileNameShown;
        bool beepMarked;  // a write would change it in the panel
    } cases[] = {
        {"stored as written", -1, "S    OK", platform::MessageIcon::Information,
         "Записано и проверено: настройки, считанные из прибора Q0012345 после записи, совпадают с записанными.",
         "90", "mine.cfq", false},
        // The intended value stays in the window, marked against the panel's, to be written again.
        {"the siren time stored otherwise", 263, "S    :- (", platform::MessageIcon::Exclamation,
         "ВХОДЫ И ВЫХОДЫ / с, время звучания Сирены: записано \"90\", в приборе \"91\"", "90", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSession s;
        s.linkUpAndUnlocked();
        s.panel.misstoredOffset = c.misstoredOffset;
        s.w.text("Text_len_beep").userEdit("90");
        s.host.files.push_back("mine.cfq");
        s.w.button("Command_save_file").userClick();
        // Built before the write so the bytes sent can be checked against it.
        const image::Image sent = configurator::image::imageForWrite(s.w);
        const std::size_t heardBefore = s.panel.heard().size();
        writeAndAwaitOutcome(s);

        // The write itself went out as ever, and a plain read followed it.
        std::vector<std::string> after;
        // Polls are skipped; what remains must be the write and the one read-back, in that order.
        for (std::size_t i = heardBefore; i < s.panel.heard().size(); ++i)
            if (s.panel.heard()[i].command != "poll")
                after.push_back(s.panel.heard()[i].command);
        ASSERT_EQ(after, (std::vector<std::string>{"write", "read"}));
        // Expected bytes: the write command, then the image, then the image's one-byte checksum.
        platform::Bytes written(configurator::image::WriteCommand.begin(), configurator::image::WriteCommand.end());
        written.insert(written.end(), sent.begin(), sent.end());
        written.push_back(image::checksum(sent));
        // The first write heard since this write began; the assertion above guarantees there is
        // one.
        const auto& write = *std::find_if(s.panel.heard().begin() + static_cast<std::ptrdiff_t>(heardBefore),
                                          s.panel.heard().end(), [](const auto& h) { return h.command == "write"; });
        EXPECT_EQ(write.bytes, written);

        ASSERT_EQ(s.host.messages.size(), 1u);
        const auto& told = s.host.messages[0];
        EXPECT_EQ(told.icon, c.icon);
        EXPECT_EQ(told.title, s.w.form1.design().caption);
        EXPECT_NE(told.text.find(c.told), std::string::npos) << told.text;
        EXPECT_EQ(s.w.label("Label_ok").caption(), c.result);
        EXPECT_EQ(settingValue(s.w, "Form1.Text_len_beep.Text"), c.beepInWindow);
        // Lets the marks catch up with the read-back before they are checked.
        s.loop.runFor(10);
        EXPECT_EQ(s.w.text("Text_len_beep").changeMarked(), c.beepMarked);
        ASSERT_TRUE(s.app.changeMarks().panelValues());
        // The panel values come from the read-back, so a misstored byte shows there as "91" and
        // the beep is marked for the next write.
        EXPECT_EQ(s.app.changeMarks().panelValues()->at("Form1.Text_len_beep.Text"), c.beepMarked ? "91" : "90");
        // A verified write keeps the name of the file saved before it; a mismatch leaves the name
        // empty.
        EXPECT_EQ(s.w.text("Text_file_name").text(), c.fileNameShown);
        // What the write request emptied is back.
        EXPECT_EQ(s.w.label("Label_ID").caption(), "Q0012345");
        EXPECT_EQ(s.w.label("Label_version").caption(), "RZ4.5");
        EXPECT_TRUE(s.w.button("Command_send").enabled());
    }
}

TEST(VerifiedWrite, TheSerialNumberNamesTheProposedFileAndTheNextBackupHoldsWhatWasWritten)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.w.text("Text_len_beep").userEdit("90");
    writeAndAwaitOutcome(s);

    s.w.button("Command_save_file").userClick();  // the dialog is cancelled
    ASSERT_EQ(s.host.dialogs.size(), 1u);
    // After a write, the proposed file name begins with the serial number and an underscore.
    EXPECT_EQ(s.host.dialogs[0].initialName.rfind("Q0012345_", 0), 0u) << s.host.dialogs[0].initialName;

    // A later minute gives the next backup its own name; that backup holds the panel's settings
    // from before the second write, 90, while the panel then stores 75 at offset 263.
    s.clock.time.minute = 7;
    s.w.text("Text_len_beep").userEdit("75");
    writeAndAwaitOutcome(s);
    const fs::path backup = s.folder.backupFolder() / "Q0012345-2010-12-09-140733.cfq";
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_NE(support::fileBytes(backup).find("Form1.Text_len_beep.Text\t90\r\n"), std::string::npos);
    EXPECT_EQ(s.panel.image[263], 75);
}

TEST(VerifiedWrite, ADamagedReadBackLeavesTheWrittenSettingsInTheWindow)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    // Every dump the panel sends fails its checksum, so the read-back cannot confirm the write.
    s.panel.badDumpChecksum = true;
    s.w.text("Text_len_beep").userEdit("90");
    s.w.text("phone(1)").userEdit("+380671234567");
    const auto written = s.settings();
    writeAndAwaitOutcome(s);

    EXPECT_EQ(s.w.label("Label_ok").caption(), "L    :- (");
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_NE(s.host.messages[0].text.find("проверить её не удалось"), std::string::npos) << s.host.messages[0].text;
    EXPECT_NE(s.host.messages[0].text.find("\"Считать настройки\""), std::string::npos);
    // The window keeps exactly what was written, not the damaged dump.
    EXPECT_EQ(s.settings(), written);
    // They may be written again at once.
    EXPECT_TRUE(s.w.holds_configuration);
    EXPECT_TRUE(s.w.button("Command_send").enabled());
}

TEST(VerifiedWrite, AReadBackThatNeverCameIsNotTakenForTheUsersNextRead)
{
    PanelSession s;
    s.linkUpAndUnlocked();
    s.panel.ignoresRead = true;
    s.w.text("Text_len_beep").userEdit("90");
    s.w.button("Command_send").userClick();
    // The read-back is never answered; the wait ends once reading is enabled again with an empty
    // result caption, and a long further run still brings no message.
    s.runUntil([&] { return s.w.button("Command_receiv").enabled() && s.w.label("Label_ok").caption().empty(); });
    s.loop.runFor(10000);
    EXPECT_TRUE(s.host.messages.empty());

    // The user's own read is applied as a plain read: no verification message appears and the
    // window shows the panel's 90.
    s.panel.ignoresRead = false;
    s.w.button("Command_receiv").userClick();
    s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK"; });
    s.loop.runFor(1000);
    EXPECT_TRUE(s.host.messages.empty());
    EXPECT_EQ(settingValue(s.w, "Form1.Text_len_beep.Text"), "90");
}

}  // namespace verified_write_test
