/*
 * Checks the object book kept by BookKeeper on top of a simulated panel session, with virtual time
 * driven through loop. Reads, writes, file saves and backups each become history entries, and the
 * number written to the panel is found by search. The book is first filled from the backup folder,
 * and a damaged book is rebuilt from it. A book that cannot be opened is reported once while reads
 * still work.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "configurator/book/backup_import.h"
#include "configurator/book/book_keeper.h"
#include "configurator/files/config_writer.h"
#include "support/panel_session.h"

namespace book_keeper_test {

namespace fs = std::filesystem;
using book::EntryKind;
using book::Outcome;
using configurator::book::BookKeeper;

// A panel session with a book file beside its backup folder and a keeper attached to the session's
// app.
struct KeptSession : support::PanelSession {
    fs::path bookFile = configurator::book::bookFileBeside(folder.backupFolder());
    BookKeeper keeper{app, bookFile};

    void writeAndAwaitOutcome()
    {
        // Counts the messages before clicking, so the wait ends at the first new message.
        const std::size_t shown = host.messages.size();
        w.button("Command_send").userClick();
        runUntil([&] { return host.messages.size() > shown; });
    }
    // Two panel copies and settings never written, in the backup folder.
    void keepBackups()
    {
        const configurator::app::BackupFolder kept(folder.backupFolder());
        // Encodes the window's current entries, so all three saved files hold the same
        // configuration.
        const std::string bytes = configurator::files::encodeConfiguration(configurator::files::configurationEntries(w));
        kept.savePanelCopy("Q0012345", {2026, 12, 10, 9, 15, 2}, bytes);
        kept.savePanelCopy("Q0099999", {2026, 12, 11, 9, 15, 2}, bytes);
        kept.saveUnsent({2026, 12, 12, 9, 15, 2}, bytes);
    }
};

TEST(BookKeeper, ReadsFilesBackupsAndWritesWithTheirCheckFillTheBookInVirtualTime)
{
    KeptSession s;
    // The book file does not exist until the keeper first needs it.
    EXPECT_FALSE(fs::exists(s.bookFile));  // opened when first needed, not at start
    s.linkUpAndUnlocked();
    s.w.text("phone(1)").userEdit("+79161234567");
    s.host.files.push_back("mine.cfq");
    s.w.button("Command_save_file").userClick();
    s.writeAndAwaitOutcome();
    // Lets the pending work in the event loop run before the book is read.
    s.loop.runFor(10);

    book::Book* b = s.keeper.book();
    ASSERT_NE(b, nullptr);
    const std::vector<book::Entry> history = b->history("Q0012345");
    std::vector<EntryKind> kinds;
    for (const book::Entry& e : history)
        kinds.push_back(e.kind);
    // History runs newest first: the write, its backup, the file save, then the first read.
    EXPECT_EQ(kinds, (std::vector<EntryKind>{EntryKind::Write, EntryKind::Backup, EntryKind::FileSave, EntryKind::Read}));
    ASSERT_EQ(history.size(), 4u);
    EXPECT_EQ(history[0].outcome, Outcome::Verified);
    EXPECT_EQ(history[0].at, "2010-12-09 14:05:33");
    EXPECT_EQ(history[0].user, configurator::book::computerUser());
    EXPECT_EQ(history[0].way.port, s.w.list("cmbPort").text());
    // A direct port link leaves the dialled number empty.
    EXPECT_EQ(history[0].way.dialled, "");
    EXPECT_TRUE(history[1].file.starts_with(s.folder.backupFolder().string())) << history[1].file;
    EXPECT_TRUE(history[2].file.ends_with("mine.cfq")) << history[2].file;
    // The write and the file save hold the same configuration.
    EXPECT_EQ(b->configuration(history[0].id), b->configuration(history[2].id));

    const auto panel = b->panel("Q0012345");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->firmware.empty());
    // The owner's number went to the panel: the book finds it, typed as people type numbers.
    ASSERT_EQ(b->search("916 123-45-67").size(), 1u);
    EXPECT_EQ(b->search("916 123-45-67")[0].panel.serial, "Q0012345");
    // The number written appears among the panel's last numbers.
    EXPECT_EQ(b->lastNumbers("Q0012345").find("+79161234567") != std::string::npos, true);
}

TEST(BookKeeper, AWriteThePanelStoresOtherwiseIsKeptSo)
{
    KeptSession s;
    s.linkUpAndUnlocked();
    // The simulated panel stores the written data differently, and the write is kept with the
    // StoredOtherwise outcome.
    s.panel.misstoredOffset = 263;
    s.w.text("Text_len_beep").userEdit("90");
    s.writeAndAwaitOutcome();
    s.loop.runFor(10);
    const std::vector<book::Entry> history = s.keeper.book()->history("Q0012345");
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history[0].kind, EntryKind::Write);
    EXPECT_EQ(history[0].outcome, Outcome::StoredOtherwise);
}

TEST(BookKeeper, AFirstStartFillsTheBookFromTheBackupsAndSaysSoOnceAndAnImportTakesEachFileOnce)
{
    KeptSession s;
    s.keepBackups();
    ASSERT_NE(s.keeper.book(), nullptr);
    s.loop.runFor(10);
    // Only one message comes, and it reports two entries, one per panel copy.
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].text.find("создана и заполнена из резервных копий"), std::string::npos);
    EXPECT_NE(s.host.messages[0].text.find("записей 2."), std::string::npos) << s.host.messages[0].text;
    EXPECT_EQ(s.keeper.book()->history("Q0012345").size(), 1u);
    // The entry's time comes from the backup file's stamp.
    EXPECT_EQ(s.keeper.book()->history("Q0099999")[0].at, "2026-12-11 09:15:02");

    // Importing the same folder again adds nothing and counts both copies as already kept.
    const configurator::book::Imported again =
        configurator::book::importBackups(*s.keeper.book(), configurator::app::BackupFolder(s.folder.backupFolder()));
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyKept, 2);
    EXPECT_EQ(s.keeper.book()->history("Q0012345").size(), 1u);
}

TEST(BookKeeper, ADamagedBookIsRebuiltFromTheBackupFilesAndSaidOnce)
{
    KeptSession s;
    s.keepBackups();
    // Overwrites the book file with 8192 copies of one byte, so it cannot be read as a book.
    std::ofstream(s.bookFile, std::ios::binary) << std::string(8192, '\x5a');
    ASSERT_NE(s.keeper.book(), nullptr);
    s.linkUpAndUnlocked();
    s.loop.runFor(10);
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].text.find("была повреждена"), std::string::npos) << s.host.messages[0].text;
    // The message names a file with ".damaged-" in its name.
    EXPECT_NE(s.host.messages[0].text.find(".damaged-"), std::string::npos);
    // The copy from the files and the read since.
    EXPECT_EQ(s.keeper.book()->history("Q0012345").size(), 2u);
    EXPECT_EQ(s.keeper.book()->history("Q0099999").size(), 1u);
}

TEST(BookKeeper, ABookThatCannotBeOpenedIsSaidOnceAndTheReadsGoOn)
{
    KeptSession s;
    // A folder at the book's path makes opening fail.
    fs::create_directories(s.bookFile);  // a folder where the file should be
    s.linkUpAndUnlocked();
    s.w.button("Command_receiv").userClick();
    // Waits until the read has finished and writing is enabled again.
    s.runUntil([&] { return s.w.label("Label_ok").caption() == "L    OK" && s.w.button("Command_send").enabled(); });
    s.loop.runFor(10);
    EXPECT_EQ(s.keeper.book(), nullptr);
    ASSERT_EQ(s.host.messages.size(), 1u);
    EXPECT_NE(s.host.messages[0].text.find("Книгу объектов открыть не удалось"), std::string::npos);
    // The message names the backup folder.
    EXPECT_NE(s.host.messages[0].text.find(s.folder.backupFolder().string()), std::string::npos);
}

}  // namespace book_keeper_test
