#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "book/book.h"
#include "configurator/app/backups.h"

namespace configurator::book {

struct OpenedBook {
    std::unique_ptr<::book::Book> book;
    // What the user is told once: a new book filled from the backups, or a
    // damaged one set aside and rebuilt; empty otherwise.
    std::string told;
    bool damaged = false;
};

// Opens the book; a book made new (missing, damaged, or `knownDamaged`
// since it was found so in use) is filled from the backup folder. Raises
// platform::Error when the book cannot be opened.
OpenedBook openBook(const std::filesystem::path& file, const app::BackupFolder& backups,
                    const platform::LocalDateTime& now, bool knownDamaged = false);

}  // namespace configurator::book
