/*
 * Exercises book::Book against a real SQLite file in a throwaway work folder. Each test builds the
 * book through the BookFile fixture, adds entries made by entry(), and reads them back through
 * panel, history, configuration, search and the opening state. numbersIn is the function the book
 * is given for pulling owners' numbers out of a configuration, and the fixed Now names any
 * set-aside file. Some tests close one Book and open another on the same file, so what they check
 * is what reached the disk. Others reach under Book through book::Database to plant an older or
 * newer schema before opening.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QSqlQuery>
#include <QVariant>
#include <filesystem>
#include <fstream>
#include <thread>

#include "book/book.h"
#include "book/database.h"
#include "platform/error.h"
#include "support/work_folder.h"

namespace book_test {

namespace fs = std::filesystem;
using book::Book;
using book::Entry;
using book::EntryKind;
using book::Outcome;

// Passed to every Book as its current time; the damaged-book test expects the set-aside file's
// name to carry it as year-month-day-hhmmss.
const platform::LocalDateTime Now{2026, 12, 14, 9, 0, 0};

// Numbers in the tests' configurations: the text after "numbers:".
std::string numbersIn(std::string_view bytes)
{
    // The offset 8 is the length of "numbers:", so "a numbers:x y" gives "x y"; text without the
    // marker gives an empty string, meaning no numbers.
    const auto at = bytes.find("numbers:");
    return at == std::string_view::npos ? std::string() : std::string(bytes.substr(at + 8));
}

// Every entry gets the same user and a serial-port way; leaving configuration empty makes an entry
// with no kept settings, which the file-backed test relies on.
Entry entry(std::string serial, EntryKind kind, std::string at, std::string configuration = {})
{
    Entry e;
    e.serial = std::move(serial);
    e.kind = kind;
    e.at = std::move(at);
    e.user = "ivan";
    e.way = {"/dev/ttyUSB0", ""};
    e.configuration = std::move(configuration);
    return e;
}

// Returns the permission bits only: 07777 keeps rwx, setuid, setgid and sticky and drops the
// file-type bits of st_mode. A failed stat is reported as a test failure, and the zeroed struct
// then gives 0.
unsigned modeOf(const fs::path& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

struct BookFile : ::testing::Test {
    support::WorkFolder folder;
    // Declared after folder so the work folder exists before this path is built from its data
    // folder, members being initialised in declaration order.
    fs::path file = folder.dataFolder() / "panelsetup" / "book.sqlite";
    Book open() { return Book(file, numbersIn, Now); }
};

TEST_F(BookFile, IsTheUsersAloneWhateverTheUmaskItsLogsToo)
{
    // With a zero umask, new files and folders get whatever mode their creator asks for, so the
    // 0600 and 0700 checks below show modes the book sets itself.
    const mode_t previous = ::umask(0);
    {
        Book b(file, numbersIn, Now);
        EXPECT_EQ(b.opening(), Book::Opening::Created);
        b.add(entry("Q1", EntryKind::Read, "2026-12-14 09:00:00", "cfg numbers:+79161234567"));
        EXPECT_EQ(modeOf(file), 0600u);
        // The -wal and -shm files are SQLite's write-ahead log companions; they are checked inside
        // the block, while b still holds the database open.
        EXPECT_EQ(modeOf(file.string() + "-wal"), 0600u);
        EXPECT_EQ(modeOf(file.string() + "-shm"), 0600u);
    }
    ::umask(previous);
    // Both the book's own folder and the data folder above it are expected to be the user's alone.
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    EXPECT_EQ(modeOf(file.parent_path().parent_path()), 0700u);
}

TEST_F(BookFile, KeepsAPanelsHistoryNewestFirstWithItsFirstAndLastSeenAndFirmware)
{
    Book b = open();
    // The second argument is the firmware the panel reported; add returns the new entry's id,
    // which setOutcome and configuration take.
    b.add(entry("Q1", EntryKind::Read, "2026-12-10 10:00:00", "first numbers:+7916"), "5.10");
    const std::int64_t write = b.add(entry("Q1", EntryKind::Write, "2026-12-11 10:00:00", "second numbers:+7916"));
    b.setOutcome(write, Outcome::Verified);
    // An older backup found later moves the first seen back, not the firmware.
    b.add(entry("Q1", EntryKind::Backup, "2026-12-01 08:00:00", "first numbers:+7916"), "5.01");
    b.add(entry("Q2", EntryKind::Read, "2026-12-12 10:00:00"), "5.20");

    const auto panel = b.panel("Q1");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->firmware, "5.10");
    EXPECT_EQ(panel->firstSeen, "2026-12-01 08:00:00");
    // lastSeen is the latest at among the entries, the write's, even though the backup was added
    // after it.
    EXPECT_EQ(panel->lastSeen, "2026-12-11 10:00:00");

    // History is ordered by each entry's at, newest first, not by the order of the add calls: the
    // backup, added last, comes last.
    const std::vector<Entry> history = b.history("Q1");
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].kind, EntryKind::Write);
    EXPECT_EQ(history[0].outcome, Outcome::Verified);
    EXPECT_EQ(history[0].user, "ivan");
    EXPECT_EQ(history[0].way, (book::Way{"/dev/ttyUSB0", ""}));
    EXPECT_EQ(history[1].kind, EntryKind::Read);
    EXPECT_EQ(history[2].kind, EntryKind::Backup);
    EXPECT_EQ(b.configuration(history[0].id), "second numbers:+7916");
    EXPECT_EQ(b.configuration(history[2].id), "first numbers:+7916");
    // Both Q1 configurations hold the same numbers, so the text numbersIn finds in them is
    // "+7916".
    EXPECT_EQ(b.lastNumbers("Q1"), "+7916");
    // An unknown serial gives an empty result rather than an error.
    EXPECT_FALSE(b.panel("Q3"));
}

TEST_F(BookFile, AnEntryWithoutKeptSettingsReadsItsFileAndSaysWhenItIsGone)
{
    Book b = open();
    // Named like a BackupFolder panel copy; the entry keeps only this path, with no configuration
    // of its own.
    const fs::path kept = folder.path() / "Q1-2026-12-10-100000.cfq";
    std::ofstream(kept, std::ios::binary) << "from the file";
    Entry e = entry("Q1", EntryKind::Backup, "2026-12-10 10:00:00");
    e.file = kept.string();
    const std::int64_t id = b.add(e);
    EXPECT_TRUE(b.holdsFile(kept.string()));
    // With no configuration stored, configuration(id) reads the entry's file at call time, so
    // after the file is removed the next call throws platform::Error.
    EXPECT_EQ(b.configuration(id), "from the file");
    fs::remove(kept);
    EXPECT_THROW(b.configuration(id), platform::Error);
}

TEST_F(BookFile, FindsPanelsBySerialSiteNotesAndOwnersNumbers)
{
    {
        // Filled in an inner scope and closed, so the searches below run on a freshly opened book
        // and see only what reached the file.
        Book b = open();
        b.add(entry("Q0012345", EntryKind::Read, "2026-12-10 10:00:00", "a numbers:+79161234567 89031112233"));
        b.add(entry("Q0099999", EntryKind::Read, "2026-12-11 10:00:00", "b numbers:+79990000000"));
        b.add(entry("R0100_7", EntryKind::Read, "2026-12-12 10:00:00"));
        // Sets the site of a panel already in the book; a serial not in the book is refused, as
        // the next test shows.
        b.setSite("Q0099999", {"Дача Петровых", "Сосновка, ул. Лесная 5", "Пётр", "+7 926 555-44-33",
                               "ключ у соседа"});
        b.setSite("R0100_7", {"Склад 100%", "", "", "", ""});
    }
    Book b = open();
    // Results come newest last seen first, so "q00" lists Q0099999 before Q0012345. Matching
    // ignores letter case, Cyrillic included, and for owners' numbers ignores spaces and dashes,
    // so "916 123-45" finds the digits of a kept number. Empty text lists every panel.
    const struct {
        std::string text;
        std::vector<std::string> found;
    } cases[] = {
        {"q00", {"Q0099999", "Q0012345"}},
        {"0012345", {"Q0012345"}},
        {"ДАЧА", {"Q0099999"}},
        {"лесная", {"Q0099999"}},
        {"соседа", {"Q0099999"}},
        {"+7 926 555", {"Q0099999"}},  // the site's own phone, as typed
        {"916 123-45", {"Q0012345"}},  // an owner's number in the kept configuration
        {"8903111", {"Q0012345"}},
        {"100%", {"R0100_7"}},         // % and _ are meant as typed
        {"0_7", {"R0100_7"}},
        {"Иванов", {}},
        {"", {"R0100_7", "Q0099999", "Q0012345"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> found;
        for (const book::Found& f : b.search(c.text))
            found.push_back(f.panel.serial);
        EXPECT_EQ(found, c.found) << c.text;
    }
    // Each Found carries the panel with its site and the panel's latest entry, here Q0099999's one
    // read.
    const std::vector<book::Found> found = b.search("дача");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].panel.site.contact, "Пётр");
    EXPECT_EQ(found[0].last.kind, EntryKind::Read);
    EXPECT_EQ(found[0].last.at, "2026-12-11 10:00:00");
}

TEST_F(BookFile, ASiteForAPanelNotInTheBookIsRefused)
{
    Book b = open();
    EXPECT_THROW(b.setSite("Q404", {"x", "", "", "", ""}), platform::Error);
}

TEST_F(BookFile, TwoProgramsWriteAtOnceAndNothingIsLost)
{
    open();  // made, so that the two only open it
    constexpr int Each = 150;
    // Each thread opens its own Book on the file and adds Each entries with distinct
    // configurations; an exception cannot cross the thread, so its text is kept in failure and
    // checked after join.
    auto writer = [&](std::string serial, std::string& failure) {
        try {
            Book b(file, numbersIn, Now);
            for (int i = 0; i < Each; ++i)
                b.add(entry(serial, EntryKind::Read, "2026-12-10 10:00:00", serial + std::to_string(i)));
        } catch (const std::exception& e) {
            failure = e.what();
        }
    };
    std::string failedA, failedB;
    std::thread a(writer, "QA", std::ref(failedA));
    std::thread b(writer, "QB", std::ref(failedB));
    a.join();
    b.join();
    EXPECT_EQ(failedA, "");
    EXPECT_EQ(failedB, "");
    Book check = open();
    // Every add from both threads must be in the reopened book: 150 per serial.
    EXPECT_EQ(check.history("QA").size(), static_cast<std::size_t>(Each));
    EXPECT_EQ(check.history("QB").size(), static_cast<std::size_t>(Each));
}

TEST_F(BookFile, ADamagedBookIsSetAsideAndANewOneMade)
{
    fs::create_directories(file.parent_path());
    // 4096 bytes of 'x' lack SQLite's file header, so the book cannot read the file.
    std::ofstream(file, std::ios::binary) << std::string(4096, 'x');
    Book b = open();
    EXPECT_EQ(b.opening(), Book::Opening::Damaged);
    // setAside is where the damaged file was moved: the original name plus ".damaged-" and Now as
    // year-month-day-hhmmss.
    EXPECT_EQ(b.setAside().filename(), "book.sqlite.damaged-2026-12-14-090000");
    std::ifstream kept(b.setAside(), std::ios::binary);
    // The damaged bytes are kept unchanged, and a fresh book made at the original path takes
    // entries.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), std::string(4096, 'x'));
    b.add(entry("Q1", EntryKind::Read, "2026-12-10 10:00:00"));
    EXPECT_EQ(b.history("Q1").size(), 1u);
    // A second open of the new file finds it Existing, not Damaged.
    EXPECT_EQ(open().opening(), Book::Opening::Existing);
}

TEST_F(BookFile, ABookOfANewerVersionIsLeftAsItIs)
{
    {
        // Database is the layer under Book; setting user_version to 99 marks the file as made by a
        // newer schema than this one.
        book::Database db(file);
        db.run("PRAGMA user_version = 99");
    }
    // Book refuses to open it, and the file's version is still 99 afterwards: nothing migrated or
    // set it aside.
    EXPECT_THROW(open(), platform::Error);
    book::Database db(file);
    EXPECT_EQ(book::schemaVersion(db), 99);
}

TEST_F(BookFile, AVersion1BookIsMigratedWithItsHistory)
{
    {
        book::Database db(file);
        // Builds the version-1 schema only; the raw inserts below then fill it the way version 1
        // stored panels and entries, with the way as one text and each entry's configuration
        // inline.
        book::migrate(db, numbersIn, 1);
        db.run("INSERT INTO panels(serial, firmware, first_seen, last_seen) VALUES('Q7', '5.10', "
               "'2026-01-02 03:04:05', '2026-01-02 03:04:05')");
        // Both entries get the same configuration bytes, bound to the two placeholders and cast to
        // BLOB.
        db.run("INSERT INTO entries(panel_id, kind, at, user, way, outcome, file, configuration) VALUES "
               "(1, 0, '2026-01-02 03:04:05', 'ivan', 'CSD +79160000001', 0, '', CAST(? AS BLOB)), "
               "(1, 1, '2026-01-02 03:05:00', 'ivan', '/dev/ttyS0', 3, '', CAST(? AS BLOB))",
               {QString("one numbers:+79165550011"), QString("one numbers:+79165550011")});
        EXPECT_EQ(book::schemaVersion(db), 1);
    }
    // Opening migrates the file to SchemaVersion and reports Existing, not Created.
    Book b = open();
    EXPECT_EQ(b.opening(), Book::Opening::Existing);
    const std::vector<Entry> history = b.history("Q7");
    ASSERT_EQ(history.size(), 2u);
    // The newer row comes first; its way text is taken as a port, while the older "CSD" text is
    // split into an empty port and the dialled number.
    EXPECT_EQ(history[0].way, (book::Way{"/dev/ttyS0", ""}));
    EXPECT_EQ(history[0].outcome, Outcome::Verified);
    EXPECT_EQ(history[1].way, (book::Way{"", "+79160000001"}));
    EXPECT_EQ(b.configuration(history[1].id), "one numbers:+79165550011");
    // An owner's number inside the migrated configuration is searchable, and so is a site set
    // after migrating.
    ASSERT_EQ(b.search("5550011").size(), 1u);
    b.setSite("Q7", {"Гараж", "", "", "", ""});
    EXPECT_EQ(b.search("гараж").size(), 1u);
    book::Database db(file);
    EXPECT_EQ(book::schemaVersion(db), book::SchemaVersion);
    // The two entries' one configuration is kept once.
    EXPECT_EQ(db.value("SELECT count(*) FROM configurations").toInt(), 1);
}

}  // namespace book_test
