/*
 * Opens the book and, when it was made new instead of found existing, fills it from the backup
 * folder and writes the one-time message the caller shows to the user.
 */
#include "configurator/book/book_opening.h"

#include "configurator/book/backup_import.h"
#include "configurator/book/numbers_in_configuration.h"
#include "platform/say.h"

namespace configurator::book {

OpenedBook openBook(const std::filesystem::path& file, const app::BackupFolder& backups,
                    const platform::LocalDateTime& now, bool knownDamaged)
{
    using Opening = ::book::Book::Opening;
    OpenedBook opened;
    opened.book = std::make_unique<::book::Book>(file, numbersInConfiguration, now, knownDamaged);
    ::book::Book& book = *opened.book;
    // An existing book is returned as it is, with told empty and no import.
    if (book.opening() == Opening::Existing)
        return opened;
    // Both a missing book and a damaged one are filled from the backups; opening() tells them
    // apart afterwards.
    const Imported imported = importBackups(book, backups);
    opened.damaged = book.opening() == Opening::Damaged;
    // The damaged case names the set-aside file and the number of entries added. A new book to
    // which nothing was added, as from an empty backup folder, leaves told empty.
    if (opened.damaged)
        opened.told = platform::say("configurator", "Книга объектов %1 была повреждена. Она отложена в файл %2, а новая "
                                            "заполнена из резервных копий папки %3: записей %4. Описания объектов, "
                                            "введённые вручную, остались в отложенном файле.")
                          .arg(book.file().string())
                          .arg(book.setAside().string())
                          .arg(backups.path().string())
                          .arg(imported.added);
    else if (imported.added > 0)
        opened.told = platform::say("configurator", "Книга объектов %1 создана и заполнена из резервных копий папки %2: "
                                            "записей %3.")
                          .arg(book.file().string())
                          .arg(backups.path().string())
                          .arg(imported.added);
    return opened;
}

}  // namespace configurator::book
