/*
 * Runs panelsetup with book requests in a folder holding one saved panel file, checking each exit
 * status and printed text, then the permissions of the book database and the exported CSV.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "programs/run_program.h"
#include "support/work_folder.h"

namespace book_requests_program_test {

namespace fs = std::filesystem;

// The book of panels from a shell: the requests' exit statuses, what they
// print for scripts, and the book made in the user's data folder, his alone.
TEST(BookRequestsProgram, ImportSearchAndExportEndWithTheirStatuses)
{
    support::WorkFolder folder;
    fs::create_directories("old");
    // The name carries panel number Q0012345 and the file holds a phone number; the import count
    // and the search by 9161234567 depend on both.
    std::ofstream("old/Q0012345-2026-12-10-091502.cfq", std::ios::binary)
        << "Form1.Text_len_beep.Text\t90\r\nForm1.phone(1).Text\t+79161234567\r\n";
    // With umask 022 new files would be 0644, so the 0600 checks show that the book and the export
    // set their own mode; the old mask is put back after the runs.
    const mode_t previous = ::umask(022);
    const struct {
        std::vector<std::string> args;
        int status;
        const char* printed;
    } cases[] = {
        {{"--book-search", "Q", "--book-import", "old"}, 64, "только одно из --book-search"},
        {{"--book-search", "Q", "--save-defaults", "a.cfq"}, 64, "не сочетаются"},
        {{"--book-import", "none"}, 2, "none"},
        {{"--book-import", "old"}, 0, "imported 1\talready 0\tunreadable 0\n"},
        {{"--book-search", "9161234567"}, 0, "panel\tQ0012345\t"},
        {{"--book-search", "Иванов"}, 1, ""},
        {{"--book-export", "no/such/book.csv"}, 2, "no/such/book.csv"},
        {{"--book-export", "book.csv"}, 0, "saved book.csv\n"},
    };
    // Cases run in order on one book: the import fills it before the searches and the export read
    // it; 64 marks conflicting requests, 2 an unusable path, 1 a search without hits.
    for (const auto& c : cases) {
        const programs::ProgramRun run = programs::runProgram(PANELSETUP, c.args);
        EXPECT_EQ(run.status, c.status) << c.args[0] << " " << c.args[1] << ": " << run.output;
        EXPECT_NE(run.output.find(c.printed), std::string::npos) << c.args[0] << ": " << run.output;
    }
    ::umask(previous);
    struct stat st {};
    ASSERT_EQ(::stat((folder.dataFolder() / "panelsetup" / "book.sqlite").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat("book.csv", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

}  // namespace book_requests_program_test
