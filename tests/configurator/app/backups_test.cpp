/*
 * Tests BackupFolder: how panel copies and never-sent settings are named by serial and time, and
 * how only the newest KeptPerPanel copies of a panel are kept while other files stay. It also
 * covers how serial numbers become file names, how write faults surface as platform::Error with
 * their number, and where the folder lies by default under XDG_DATA_HOME or HOME. The fault test
 * swaps the file writer through BackupFolder::Writer; the others write real files in a WorkFolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "configurator/app/backups.h"
#include "platform/error.h"
#include "support/work_folder.h"

namespace backups_test {

namespace fs = std::filesystem;
using configurator::app::BackupFolder;

// Same date and hour for every copy, so names differ only in minute and second.
platform::LocalDateTime at(int minute, int second) { return {2026, 12, 12, 14, minute, second}; }

TEST(BackupFolder, NamesCopiesByPanelAndTimeAndKeepsEachPanelsNewestFifty)
{
    support::WorkFolder work;
    BackupFolder folder(work.path() / "backups");
    // Another panel's copy and files the program did not make stay whatever happens.
    folder.savePanelCopy("Q0099999", at(0, 0), "other panel");
    // The name is the serial, then the time as year-month-day-hhmmss, with the .cfq extension.
    fs::path first = folder.savePanelCopy("Q0012345", at(15, 2), "copy 0");
    EXPECT_EQ(first, work.path() / "backups" / "Q0012345-2026-12-12-141502.cfq");
    EXPECT_EQ(support::fileBytes(first), "copy 0");
    // Files whose names do not follow serial-date-hhmmss exactly, including one with a four-digit
    // time, are never pruned.
    for (const char* foreign : {"notes.txt", "Q0012345-old.cfq", "Q0012345-2026-12-12-1415.cfq"})
        std::ofstream(work.path() / "backups" / foreign) << "keep";

    // i/60 and i%60 give minute and second, so i=1 is 14:20:01 and the last, i=51, is 14:20:51.
    // With first that is two copies too many, so the two oldest, first and i=1, go.
    for (int i = 1; i <= BackupFolder::KeptPerPanel + 1; ++i)
        folder.savePanelCopy("Q0012345", at(20 + i / 60, i % 60), "copy " + std::to_string(i));

    int copies = 0;
    for (const auto& entry : fs::directory_iterator(work.path() / "backups"))
        copies += entry.path().filename().string().starts_with("Q0012345-2026") ? 1 : 0;
    EXPECT_EQ(copies, BackupFolder::KeptPerPanel + 1);  // the look-alike with a short time included
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(work.path() / "backups" / "Q0012345-2026-12-12-142001.cfq"));
    // i=2 is now the oldest copy kept and i=51 the newest.
    EXPECT_EQ(support::fileBytes(work.path() / "backups" / "Q0012345-2026-12-12-142002.cfq"), "copy 2");
    EXPECT_EQ(support::fileBytes(work.path() / "backups" / "Q0012345-2026-12-12-142051.cfq"), "copy 51");
    for (const char* kept : {"Q0099999-2026-12-12-140000.cfq", "notes.txt", "Q0012345-old.cfq", "Q0012345-2026-12-12-1415.cfq"})
        EXPECT_TRUE(fs::exists(work.path() / "backups" / kept)) << kept;
}

TEST(BackupFolder, SettingsNeverSentAreNamedByTimeAlone)
{
    support::WorkFolder work;
    BackupFolder folder(work.path() / "a" / "b");
    // The missing folders a and b are made on the first save; the name is "unsent-" and the time,
    // with no serial.
    fs::path file = folder.saveUnsent(at(5, 9), "prepared");
    EXPECT_EQ(file, work.path() / "a" / "b" / "unsent-2026-12-12-140509.cfq");
    EXPECT_EQ(support::fileBytes(file), "prepared");
}

TEST(BackupFolder, SerialNumbersBecomeSafeFileNames)
{
    // '/' and '.' each become '_'; trailing NULs and spaces are dropped, the length argument
    // keeping the NULs inside the string; nothing left gives "unknown"; "Ж" is two UTF-8 bytes and
    // so gives two underscores.
    const struct {
        std::string serial, name;
    } cases[] = {
        {"Q0012345", "Q0012345"},
        {"Q0/../x1", "Q0____x1"},
        {std::string("AB\0\0\0\0\0\0", 8), "AB"},
        {"AB12    ", "AB12"},
        {"", "unknown"},
        {std::string(8, '\0'), "unknown"},
        {"Ж1", "__1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(configurator::app::serialForFileName(c.serial), c.name) << c.serial;
}

TEST(BackupFolder, FaultsAreRaisedWithTheirReasonAndLeaveNothingBehind)
{
    const struct {
        const char* name;
        bool blockFolder;  // a plain file stands where the folder should be made
        int error;         // raised by the file writer, 0 for none
        int reported;
    } cases[] = {
        {"folder cannot be made", true, 0, platform::errc::PathNotFound},
        {"disk full", false, platform::errc::DiskFull, platform::errc::DiskFull},
        {"read-only folder", false, platform::errc::PermissionDenied, platform::errc::PermissionDenied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::WorkFolder work;
        // With a plain file named data, the backups folder under it cannot be made, which is
        // reported as PathNotFound.
        if (c.blockFolder)
            std::ofstream(work.path() / "data") << "a file";
        BackupFolder::Writer writer;
        // The writer throws the case's error, which must come out of savePanelCopy with the same
        // number.
        if (c.error)
            writer = [&](const std::string&, std::string_view) { throw platform::Error(c.error); };
        BackupFolder folder(work.path() / "data" / "backups", writer);
        try {
            folder.savePanelCopy("Q0012345", at(0, 0), "bytes");
            ADD_FAILURE() << "saved";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), c.reported) << e.description();
        }
        // Whatever failed, no copy may be left at the expected name.
        EXPECT_FALSE(fs::exists(work.path() / "data" / "backups" / "Q0012345-2026-12-12-140000.cfq"));
    }
}

TEST(BackupFolder, LivesInTheUsersDataFolder)
{
    support::WorkFolder work;  // restores XDG_DATA_HOME afterwards
    const char* home = std::getenv("HOME");
    std::string savedHome = home ? home : "";
    ::setenv("HOME", "/home/installer", 1);
    // An unset, empty or relative XDG_DATA_HOME is ignored and the folder falls back to
    // HOME/.local/share; an absolute one is used as given. Both get panelsetup/backups appended.
    const struct {
        const char* xdg;  // nullptr: unset
        const char* folder;
    } cases[] = {
        {"/data/user", "/data/user/panelsetup/backups"},
        {nullptr, "/home/installer/.local/share/panelsetup/backups"},
        {"", "/home/installer/.local/share/panelsetup/backups"},
        {"relative/path", "/home/installer/.local/share/panelsetup/backups"},
    };
    for (const auto& c : cases) {
        if (c.xdg)
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(configurator::app::defaultBackupFolder(), fs::path(c.folder)) << (c.xdg ? c.xdg : "unset");
    }
    if (home)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

}  // namespace backups_test
