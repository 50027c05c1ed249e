/*
 * Tests BackupsWindow over a PanelSession whose backup folder holds files saved by KeptSession.
 * The window lists the linked panel's copies and the unsent settings, compares a chosen one with
 * the main window, loads one into the window after a Yes from the host, and asks the host to open
 * the folder. configurationWith gives the kept files known differences from the window, so counts
 * and messages can be checked exactly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "configurator/app/backups_window.h"
#include "configurator/app/change_marks.h"
#include "configurator/files/config_writer.h"
#include "support/panel_session.h"

namespace backups_window_test {

using support::PanelSession;

// The window's configuration as a file, with some settings given other values.
std::string configurationWith(const configurator::editor::MainWindow& w, const std::vector<configurator::files::ConfigEntry>& changed)
{
    // Starts from the window's own settings; a changed key the window does not have is not added.
    std::vector<configurator::files::ConfigEntry> entries = configurator::files::configurationEntries(w);
    for (const configurator::files::ConfigEntry& c : changed)
        for (configurator::files::ConfigEntry& e : entries)
            if (e.first == c.first)
                e.second = c.second;
    return configurator::files::encodeConfiguration(entries);
}

// Same month and minutes, so only the day and hour set each copy's place in time.
platform::LocalDateTime at(int day, int hour) { return {2026, 12, day, hour, 15, 2}; }

struct KeptSession : PanelSession {
    KeptSession()
    {
        linkUpAndUnlocked();
        // Saves straight into the session's backup folder: an older Q0012345 copy with siren time
        // 75, a copy of another panel, unsent settings with two changes, and a newer Q0012345 copy
        // equal to the window.
        const configurator::app::BackupFolder kept(folder.backupFolder());
        kept.savePanelCopy("Q0012345", at(10, 9), configurationWith(w, {{"Form1.Text_len_beep.Text", "75"}}));
        kept.savePanelCopy("Q0099999", at(11, 9), configurationWith(w, {}));
        kept.saveUnsent(at(12, 9), configurationWith(w, {{"Form1.Text_len_beep.Text", "75"},
                                                           {"Form1.Check_only_al_beep.Value", "1"}}));
        kept.savePanelCopy("Q0012345", at(12, 10), configurationWith(w, {}));
    }
    configurator::app::BackupsWindow& backups() { return app.backupsWindow(); }
};

TEST(BackupsWindow, ListsTheLinkedPanelsCopiesAndTheUnsentSettingsNewestFirst)
{
    KeptSession s;
    s.backups().open();
    EXPECT_TRUE(s.backups().window().shown());
    const ui::Grid& grid = s.backups().window().grid("Grid_kept");
    // Columns: the chosen marker, the time, whose settings they are, and how many settings differ
    // from the window. The Q0099999 copy is not listed, as it is not the linked panel's.
    const std::vector<std::vector<std::string>> expected = {
        {"►", "12.12.2026 10:15:02", "прибор Q0012345", "0"},
        {"", "12.12.2026 09:15:02", "не записаны в прибор", "2"},
        {"", "10.12.2026 09:15:02", "прибор Q0012345", "1"},
    };
    // Four rows: the header and three kept files.
    ASSERT_EQ(grid.rows(), 4);
    for (int row = 1; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            EXPECT_EQ(grid.cell(row, col), expected[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col)])
                << row << "," << col;
}

TEST(BackupsWindow, ComparesTheChosenCopyWithTheWindowAsTheQuestionBeforeAWriteDoes)
{
    KeptSession s;
    s.backups().open();
    // Rows count from 1 after the header, so row 3 is chosen index 2.
    s.backups().window().grid("Grid_kept").userClick(3, 1);
    EXPECT_EQ(s.backups().chosen(), 2);
    // The message names the copy's panel and time, the count of differing settings, and each one
    // by section and caption with both values.
    s.backups().window().button("Command_compare").userClick();
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_EQ(s.host.messages[0].text,
              "Копия настроек прибора Q0012345 от 10.12.2026 09:15:02 отличается от окна настройками (1):\n\n"
              "ВХОДЫ И ВЫХОДЫ / с, время звучания Сирены: в копии \"75\", в окне \"" +
                  s.w.text("Text_len_beep").text() + "\"");
}

TEST(BackupsWindow, ACopyLoadedIntoTheWindowIsMarkedWhereItDiffersFromThePanelAndNothingIsWritten)
{
    KeptSession s;
    s.backups().open();
    // Index 1 is the unsent settings, which differ from the window in two settings.
    s.backups().choose(1);
    s.host.answers.push_back(platform::MessageAnswer::Yes);
    s.backups().window().button("Command_load").userClick();
    // The loop runs long enough for the window to close and for the change marks, set against the
    // panel, to appear.
    s.loop.runFor(3000);

    EXPECT_FALSE(s.backups().window().shown());
    EXPECT_EQ(s.w.text("Text_len_beep").text(), "75");
    std::set<std::string> marked;
    // Both changed keys are marked as differing from the panel, and the panel never hears a write.
    for (const configurator::app::SettingDifference& d : s.app.changeMarks().marked())
        marked.insert(d.key);
    EXPECT_EQ(marked, (std::set<std::string>{"Form1.Text_len_beep.Text", "Form1.Check_only_al_beep.Value"}));
    EXPECT_TRUE(s.w.text("Text_len_beep").changeMarked());
    for (const auto& heard : s.heard())
        EXPECT_NE(heard, "write");
}

TEST(BackupsWindow, ALoadDeclinedChangesNothingAndTheFolderOpensInTheHost)
{
    KeptSession s;
    s.backups().open();
    // A snapshot of the window's settings, to show that a declined load leaves each of them as it
    // was.
    const auto before = s.settings();
    s.host.answers.push_back(platform::MessageAnswer::No);
    s.backups().window().button("Command_load").userClick();
    EXPECT_EQ(s.settings(), before);
    EXPECT_TRUE(s.backups().window().shown());

    s.backups().window().button("Command_folder").userClick();
    ASSERT_EQ(s.host.urls.size(), 1u);
    EXPECT_EQ(s.host.urls[0], "file://" + s.folder.backupFolder().string());
}

}  // namespace backups_window_test
