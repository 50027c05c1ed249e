/*
 * Serves the book from a shell. parseBookArguments picks out one of the three book options from
 * the command line. runBookRequest opens the book the same way the window does, importing backups
 * into a new or damaged one, then searches, exports CSV or imports a folder, and returns a
 * book_exit code. Output for scripts is tab-separated lines flattened by field(), while the export
 * uses csvField's quoting with CRLF line ends.
 */
#include "configurator/book/book_requests.h"

#include <ostream>

#include "configurator/app/configurator_options.h"
#include "configurator/book/backup_import.h"
#include "configurator/book/book_opening.h"
#include "configurator/book/entry_words.h"
#include "files/file_io.h"
#include "platform/command_line.h"
#include "platform/error.h"
#include "platform/say.h"

namespace configurator::book {
namespace {

// Maps each option name to its action; parseBookArguments walks this table in order.
const struct {
    const char* option;
    BookRequest::Action action;
} Options[] = {
    {"book-search", BookRequest::Action::Search},
    {"book-export", BookRequest::Action::Export},
    {"book-import", BookRequest::Action::Import},
};

// A field of a tab-separated line: tabs and line ends inside become blanks.
std::string field(std::string text)
{
    // Keeps each record on one line with a fixed number of fields: notes "a<tab>b<newline>c" are
    // printed as "a b c".
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// A field of a CSV file, quoted when it has to be.
std::string csvField(const std::string& text)
{
    // Only text holding a comma, quote, CR or LF is quoted, with inner quotes doubled: say "hi"
    // becomes "say ""hi""" in quotes.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

void printPanel(std::ostream& out, const ::book::Panel& p)
{
    // The two times are written unflattened; the text fields go through field().
    out << "panel\t" << field(p.serial) << '\t' << field(p.firmware) << '\t' << p.firstSeen << '\t' << p.lastSeen
        << '\t' << field(p.site.name) << '\t' << field(p.site.address) << '\t' << field(p.site.contact) << '\t'
        << field(p.site.phone) << '\t' << field(p.site.notes) << '\n';
}

void printEntry(std::ostream& out, const ::book::Entry& e)
{
    out << "entry\t" << e.at << '\t' << kindWord(e.kind) << '\t' << outcomeWord(e.outcome) << '\t' << field(e.user)
        << '\t' << field(wayWords(e.way)) << '\t' << field(e.file) << '\n';
}

int search(::book::Book& book, const std::string& text, std::ostream& out)
{
    // The shell passes -1 as the limit where the window passes MostFound. Each panel found is
    // followed by its whole history.
    const std::vector<::book::Found> found = book.search(text, -1);
    for (const ::book::Found& f : found) {
        printPanel(out, f.panel);
        for (const ::book::Entry& e : book.history(f.panel.serial))
            printEntry(out, e);
    }
    // An empty result gives exit code 1, not an error.
    return found.empty() ? book_exit::NothingFound : book_exit::Ok;
}

std::string csvOf(::book::Book& book)
{
    const char* headings[] = {"serial",  "firmware", "first_seen", "last_seen", "site",
                              "address", "contact",  "phone",      "notes",     "last_event_time",
                              "last_event", "last_outcome", "owners_numbers"};
    std::string csv;
    // Heading row joined with commas, ended with CRLF like every data row.
    for (std::size_t i = 0; i < std::size(headings); ++i)
        csv += (i ? "," : "") + std::string(headings[i]);
    csv += "\r\n";
    for (const ::book::Found& f : book.everyPanel()) {
        const ::book::Panel& p = f.panel;
        // Fields follow the headings' order. The last event's kind is blank when f.last.id is
        // zero, and owners' numbers come from lastNumbers for the panel.
        const std::string fields[] = {p.serial,       p.firmware,
                                      p.firstSeen,    p.lastSeen,
                                      p.site.name,    p.site.address,
                                      p.site.contact, p.site.phone,
                                      p.site.notes,   f.last.at,
                                      f.last.id ? kindWord(f.last.kind) : std::string(),
                                      outcomeWord(f.last.outcome), book.lastNumbers(p.serial)};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            csv += (i ? "," : "") + csvField(fields[i]);
        csv += "\r\n";
    }
    return csv;
}

}  // namespace

BookArguments parseBookArguments(const std::vector<std::string>& args)
{
    BookArguments result;
    const platform::CommandLine line = platform::parseCommandLine(app::configuratorOptions(), args);
    // A parse error gives neither a request nor an error here, since the batch arguments report
    // it.
    if (!line.error.empty())
        return result;  // said by the batch arguments
    // When more than one option is given, an error is set, and the request holds the last one
    // matched in table order.
    int given = 0;
    for (const auto& o : Options)
        if (line.has(o.option)) {
            result.request = BookRequest{o.action, line.value(o.option)};
            ++given;
        }
    if (given > 1)
        result.error = platform::say("configurator", "укажите только одно из --book-search, --book-export, --book-import");
    return result;
}

int runBookRequest(const BookRequest& request, const std::filesystem::path& bookFile,
                   const app::BackupFolder& backups, const platform::LocalDateTime& now, std::ostream& out,
                   std::ostream& err)
{
    try {
        OpenedBook opened = openBook(bookFile, backups, now);
        // The opening message goes to err so that out carries only the script lines.
        if (!opened.told.empty())
            err << opened.told << '\n';
        ::book::Book& book = *opened.book;
        switch (request.action) {
        case BookRequest::Action::Search:
            return search(book, request.value, out);
        case BookRequest::Action::Export:
            ::files::replaceFile(request.value, csvOf(book), ::files::Readers::OwnerOnly);
            out << "saved " << request.value << '\n';
            return book_exit::Ok;
        case BookRequest::Action::Import: {
            std::error_code ec;
            // The error_code form turns a failing check into "not a folder" instead of throwing.
            if (!std::filesystem::is_directory(request.value, ec)) {
                err << platform::say("configurator", "Папки %1 нет.").arg(request.value).str() << '\n';
                return book_exit::FileProblem;
            }
            const Imported imported = importBackups(book, app::BackupFolder(request.value));
            out << "imported " << imported.added << "\talready " << imported.alreadyKept << "\tunreadable "
                << imported.unreadable << '\n';
            // Any unreadable backup gives exit code 2 even when other files were imported.
            return imported.unreadable ? book_exit::FileProblem : book_exit::Ok;
        }
        }
    } catch (const platform::Error& e) {
        err << e.description() << '\n';
    }
    // Reached only after a platform::Error has been printed to err.
    return book_exit::FileProblem;
}

}  // namespace configurator::book
