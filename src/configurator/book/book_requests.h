#pragma once
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "configurator/app/backups.h"
#include "platform/clock.h"

// The book of panels from a shell, without a window:
//
//   --book-search TEXT     each panel found, then its history, one line each
//   --book-export FILE.csv sites and panels with their last configuration's
//                          owners' numbers, for a spreadsheet (0600)
//   --book-import FOLDER   takes the backup copies of FOLDER into the book
//
// Lines for scripts, tab-separated, the same in every language:
//   panel SERIAL FIRMWARE FIRST-SEEN LAST-SEEN NAME ADDRESS CONTACT PHONE NOTES
//   entry TIME KIND OUTCOME USER WAY FILE
//   imported ADDED already ALREADY unreadable UNREADABLE
// Exit codes: 0 done (a search found something), 1 a search found nothing,
// 2 the book, the file or the folder could not be read or written, 64 a
// wrong command line.
namespace configurator::book {

struct BookRequest {
    enum class Action { Search, Export, Import };
    Action action = Action::Search;
    std::string value;
};

struct BookArguments {
    std::optional<BookRequest> request;
    std::string error;
};
// The book request among the arguments, if any; the command line as a
// whole is checked by the program's batch arguments.
BookArguments parseBookArguments(const std::vector<std::string>& args);

namespace book_exit {
constexpr int Ok = 0;
constexpr int NothingFound = 1;
constexpr int FileProblem = 2;
}  // namespace book_exit

int runBookRequest(const BookRequest& request, const std::filesystem::path& bookFile,
                   const app::BackupFolder& backups, const platform::LocalDateTime& now, std::ostream& out,
                   std::ostream& err);

}  // namespace configurator::book
