/*
 * Copies kept configurations from the backup folder into the book of panels as backup entries,
 * counting those added, already held or unreadable.
 */
#include "configurator/book/backup_import.h"

#include "configurator/files/config_reader.h"
#include "platform/error.h"
#include "platform/regular_file.h"

namespace configurator::book {

// Keeps the first ten characters as the date and splits characters 11 to 16 into hours, minutes
// and seconds.
std::string bookTimeOfStamp(const std::string& stamp)
{
    // 2026-12-12-141502
    return stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + ":" + stamp.substr(15, 2);
}

Imported importBackups(::book::Book& book, const app::BackupFolder& folder)
{
    Imported count;
    book.together([&] {
        for (const app::KeptConfiguration& kept : folder.kept()) {
            if (kept.unsent())
                continue;
            // A file the book already holds is counted, not added twice.
            if (book.holdsFile(kept.file.string())) {
                ++count.alreadyKept;
                continue;
            }
            ::book::Entry e;
            e.serial = kept.serial;
            e.kind = ::book::EntryKind::Backup;
            e.at = bookTimeOfStamp(kept.stamp);
            e.file = kept.file.string();
            try {
                // Reading is capped at the configuration size limit; a file that fails to read is
                // counted and skipped.
                e.configuration = platform::readRegularFile(e.file, files::kMaxConfigurationBytes);
            } catch (const platform::Error&) {
                ++count.unreadable;
                continue;
            }
            book.add(e);
            ++count.added;
        }
    });
    return count;
}

}  // namespace configurator::book
