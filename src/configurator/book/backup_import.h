#pragma once
#include <string>

#include "book/book.h"
#include "configurator/app/backups.h"

namespace configurator::book {

struct Imported {
    int added = 0;
    int alreadyKept = 0;  // the book held them before
    int unreadable = 0;   // could not be read: left out, the file stays
};

// Takes the panels' copies of the backup folder into the book, each once:
// a file the book already names is passed over, so an import may run again
// and again. The settings that never reached a panel belong to none and are
// not taken. Raises platform::Error when the book cannot be written.
Imported importBackups(::book::Book& book, const app::BackupFolder& folder);

// "2026-12-12-141502" as the book writes times: "2026-12-12 14:15:02".
std::string bookTimeOfStamp(const std::string& stamp);

}  // namespace configurator::book
