/*
 * Checks the book requests run from the command line: argument parsing, then import, search and
 * export against a book file in a work folder. run sends one request with a fixed Now and captures
 * its standard output and error text. Each request returns one of the book_exit codes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "configurator/book/book_keeper.h"
#include "configurator/book/book_requests.h"
#include "support/work_folder.h"

namespace book_requests_test {

namespace fs = std::filesystem;
using configurator::book::BookRequest;
namespace book_exit = configurator::book::book_exit;

// A fixed "now" keeps the output the same on every run.
const platform::LocalDateTime Now{2026, 12, 14, 9, 0, 0};

// A work folder, the book file beside its backup folder, and the captured output and error
// streams.
struct Requests : ::testing::Test {
    support::WorkFolder folder;
    fs::path bookFile = configurator::book::bookFileBeside(folder.backupFolder());
    std::ostringstream out, err;

    int run(BookRequest::Action action, const std::string& value)
    {
        // Both streams are emptied first, so each check sees only this request's output.
        out.str("");
        err.str("");
        return configurator::book::runBookRequest({action, value}, bookFile,
                                                  configurator::app::BackupFolder(folder.backupFolder()), Now, out, err);
    }
    // A panel's copy in a folder, as the backups name them.
    void keep(const fs::path& where, const std::string& name, const std::string& phone)
    {
        fs::create_directories(where);
        // Writes a minimal panel copy, one tab-separated setting per CRLF line.
        std::ofstream(where / name, std::ios::binary)
            << "Form1.Text_len_beep.Text\t90\r\nForm1.phone(1).Text\t" << phone << "\r\n";
    }
};

TEST_F(Requests, TheArgumentsNameOneRequest)
{
    // Arguments with no book option give no request.
    EXPECT_FALSE(configurator::book::parseBookArguments({"--port", "/dev/x"}).request);
    const auto search = configurator::book::parseBookArguments({"--book-search", "дача"});
    ASSERT_TRUE(search.request);
    EXPECT_EQ(search.request->action, BookRequest::Action::Search);
    EXPECT_EQ(search.request->value, "дача");
    // Two book requests at once give an error text.
    EXPECT_NE(configurator::book::parseBookArguments({"--book-search", "x", "--book-import", "y"}).error, "");
}

TEST_F(Requests, ImportSearchAndExportFromAShell)
{
    const fs::path old = folder.path() / "old";
    keep(old, "Q0012345-2026-12-10-091502.cfq", "+79161234567");
    keep(old, "Q0012345-2026-12-11-091502.cfq", "+79161234567");
    keep(old, "Q0099999-2026-12-12-091502.cfq", "+79990000000");
    // A file not named like a backup is neither imported nor counted as unreadable.
    keep(old, "notes.txt", "");

    EXPECT_EQ(run(BookRequest::Action::Import, old.string()), book_exit::Ok);
    EXPECT_EQ(out.str(), "imported 3\talready 0\tunreadable 0\n");
    EXPECT_EQ(run(BookRequest::Action::Import, old.string()), book_exit::Ok);
    EXPECT_EQ(out.str(), "imported 0\talready 3\tunreadable 0\n");
    // A folder that does not exist is a FileProblem, and the error text names it.
    EXPECT_EQ(run(BookRequest::Action::Import, (folder.path() / "none").string()), book_exit::FileProblem);
    EXPECT_NE(err.str().find("none"), std::string::npos);

    // The number is found whatever blanks it is typed with.
    EXPECT_EQ(run(BookRequest::Action::Search, "916 1234567"), book_exit::Ok);
    // One panel line, then that panel's entries newest first, all tab-separated.
    EXPECT_EQ(out.str(), "panel\tQ0012345\t\t2026-12-10 09:15:02\t2026-12-11 09:15:02\t\t\t\t\t\n"
                         "entry\t2026-12-11 09:15:02\tbackup\t\t\t\t" + (old / "Q0012345-2026-12-11-091502.cfq").string() + "\n"
                         "entry\t2026-12-10 09:15:02\tbackup\t\t\t\t" + (old / "Q0012345-2026-12-10-091502.cfq").string() + "\n");
    // No match gives NothingFound and no output at all.
    EXPECT_EQ(run(BookRequest::Action::Search, "Иванов"), book_exit::NothingFound);
    EXPECT_EQ(out.str(), "");

    const fs::path csv = folder.path() / "book.csv";
    EXPECT_EQ(run(BookRequest::Action::Export, csv.string()), book_exit::Ok);
    std::ifstream in(csv, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // CRLF lines, a header, then one row per panel with the owner's numbers last.
    EXPECT_EQ(text, "serial,firmware,first_seen,last_seen,site,address,contact,phone,notes,last_event_time,last_event,"
                    "last_outcome,owners_numbers\r\n"
                    "Q0012345,,2026-12-10 09:15:02,2026-12-11 09:15:02,,,,,,2026-12-11 09:15:02,backup,,+79161234567\r\n"
                    "Q0099999,,2026-12-12 09:15:02,2026-12-12 09:15:02,,,,,,2026-12-12 09:15:02,backup,,+79990000000\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(csv.c_str(), &st), 0);
    // The export is readable and writable by its owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A path whose folders do not exist is a FileProblem with an error text.
    EXPECT_EQ(run(BookRequest::Action::Export, (folder.path() / "no" / "such" / "b.csv").string()),
              book_exit::FileProblem);
    EXPECT_NE(err.str(), "");
}

TEST_F(Requests, ABookThatCannotBeOpenedIsAFileProblem)
{
    // A folder at the book's path makes opening fail, and the error text names that path.
    fs::create_directories(bookFile);
    EXPECT_EQ(run(BookRequest::Action::Search, ""), book_exit::FileProblem);
    EXPECT_NE(err.str().find(bookFile.string()), std::string::npos) << err.str();
}

}  // namespace book_requests_test
