/*
 * Records what the configurator does into the book of panels. The constructor subscribes to the
 * editor's read, write, write-check, backup, save and load events, and each handler builds an
 * entry through entry() and hands it to keep(). keep() reaches the book through book(), which
 * opens it lazily with openBook and remembers failures so that the user is told only once. A write
 * is followed across three events: writeSent captures the settings, writeAnswered keeps the entry
 * and remembers its id, and writeChecked later sets that entry's outcome.
 */
#include "configurator/book/book_keeper.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "configurator/app/safety_net.h"
#include "book/database.h"
#include "configurator/book/book_opening.h"
#include "configurator/editor/form1_controls.h"
#include "configurator/files/config_reader.h"
#include "configurator/files/config_writer.h"
#include "platform/error.h"
#include "platform/regular_file.h"
#include "platform/say.h"

namespace configurator::book {

// The book lies in the backup folder's parent, not inside it: a folder ".../panelsetup/backups"
// gives ".../panelsetup/book.sqlite".
std::filesystem::path bookFileBeside(const std::filesystem::path& backupFolder)
{
    return backupFolder.parent_path() / "book.sqlite";
}

std::string computerUser()
{
    // USER counts only when set and non-empty. Otherwise the name comes from the password entry of
    // the real user id, and failing that the numeric id is used as text.
    if (const char* user = std::getenv("USER"); user && *user)
        return user;
    if (const passwd* pw = ::getpwuid(::getuid()))
        return pw->pw_name;
    return std::to_string(::getuid());
}

// The subscriptions are held in followed_ for the keeper's lifetime. Their lambdas capture this,
// so every event below goes to the handler of the same name.
BookKeeper::BookKeeper(app::Configurator& app, std::filesystem::path file)
    : app_(app), w_(app.window()), file_(std::move(file))
{
    editor::Events& events = app.events();
    followed_.push_back(events.readApplied.subscribe([this](const editor::ReadApplied& r) { afterRead(r); }));
    followed_.push_back(events.writeSent.subscribe([this](bool complete) { writeSent(complete); }));
    followed_.push_back(
        events.writeAnswered.subscribe([this](const editor::WriteAnswer& answer) { writeAnswered(answer); }));
    followed_.push_back(app.writeCheck().checked.subscribe(
        [this](const app::WriteCheck::Outcome& outcome) { writeChecked(outcome); }));
    followed_.push_back(
        app.safetyNet().backupSaved.subscribe([this](const std::filesystem::path& f) { backupSaved(f); }));
    followed_.push_back(events.configurationSaved.subscribe([this] { fileSaved(); }));
    followed_.push_back(w_.configurationFileLoaded.subscribe([this](const std::string& path) { fileLoaded(path); }));
}

// alive_ is shared with messages that tellLater has queued. A message queued before destruction
// sees false when it runs and shows nothing.
BookKeeper::~BookKeeper() { *alive_ = false; }

::book::Book* BookKeeper::book()
{
    // Once open, the book is reused. When opening fails, book_ stays null and every later call
    // tries to open it again.
    if (book_)
        return book_.get();
    try {
        // damaged_ carries over that the book was found damaged in use, so that openBook sets it
        // aside and rebuilds it from the backups. The flag is cleared only after an opening
        // succeeds.
        OpenedBook opened = openBook(file_, app_.safetyNet().folder(), w_.services.clock.now(), damaged_);
        book_ = std::move(opened.book);
        damaged_ = false;
        // told is non-empty only for a book made new and filled, or rebuilt. A rebuilt book is
        // told with a warning icon, a new one as information.
        if (!opened.told.empty())
            tellLater(opened.told, opened.damaged ? platform::MessageIcon::Exclamation
                                                  : platform::MessageIcon::Information);
    } catch (const platform::Error& e) {
        book_.reset();
        // failureTold_ is never cleared, so only the first failure to open or write in the
        // keeper's lifetime reaches the user.
        if (!failureTold_)
            tellLater(platform::say("configurator", "Книгу объектов открыть не удалось:\n%1\n\nРезервные копии настроек "
                                            "сохраняются в папке %2 как прежде.")
                          .arg(e.description())
                          .arg(app_.safetyNet().folder().path().string()),
                      platform::MessageIcon::Exclamation);
        failureTold_ = true;
    }
    return book_.get();
}

::book::Entry BookKeeper::entry(::book::EntryKind kind) const
{
    ::book::Entry e;
    e.kind = kind;
    e.serial = linkedSerial_;
    e.at = ::book::timeText(w_.services.clock.now());
    e.user = computerUser();
    e.way.port = w_[form1::cmbPort].text();
    if (w_[form1::Check_csd_mode].value() == 1)
        e.way.dialled = w_[form1::Text_vyr_phone].text();
    return e;
}

// Returns the new entry's id, or nullopt when there is no book or the write failed; changed fires
// only after a successful add.
std::optional<std::int64_t> BookKeeper::keep(const ::book::Entry& entry, const std::string& firmware)
{
    ::book::Book* b = book();
    if (!b)
        return std::nullopt;
    try {
        const std::int64_t id = b->add(entry, firmware);
        changed.notify();
        return id;
    } catch (const ::book::DamagedDatabase& e) {
        // Found damaged in use: set aside and filled again from the backups
        // (said then), and the entry kept in the new book, once.
        book_.reset();
        damaged_ = true;
        // rebuilding_ allows a single retry: if the rebuilt book is also found damaged, the nested
        // keep sees rebuilding_ set, tells the error and returns nullopt, which the outer call
        // passes on.
        if (!rebuilding_ && book()) {
            rebuilding_ = true;
            const std::optional<std::int64_t> id = keep(entry, firmware);
            rebuilding_ = false;
            return id;
        }
        if (!failureTold_)
            tellLater(e.description(), platform::MessageIcon::Exclamation);
        failureTold_ = true;
        return std::nullopt;
    } catch (const platform::Error& e) {
        if (!failureTold_)
            tellLater(platform::say("configurator", "В книгу объектов не удалось записать:\n%1\n\nРезервные копии "
                                            "настроек сохраняются как прежде.")
                          .arg(e.description()),
                      platform::MessageIcon::Exclamation);
        failureTold_ = true;
        return std::nullopt;
    }
}

void BookKeeper::afterRead(const editor::ReadApplied& read)
{
    // A write's read-back is the write's check, kept with the write.
    if (read.result != editor::ReadResult::Applied || read.cause == editor::ReadCause::ReadBack)
        return;
    // Set before entry() so that this read, and every later write, backup, save or load, carries
    // this panel's serial until the next read.
    linkedSerial_ = app::serialForFileName(read.facts.serial);
    ::book::Entry e = entry(::book::EntryKind::Read);
    // The read's own time from the panel facts replaces the clock time that entry() set.
    e.at = ::book::timeText(read.facts.readAt);
    e.outcome = ::book::Outcome::None;
    e.configuration = files::encodeConfiguration(files::configurationEntries(w_));
    keep(e, read.facts.firmware);
}

void BookKeeper::writeSent(bool complete)
{
    // The settings are captured when they are sent, not when the answer comes, so the write's
    // entry holds what went to the panel. An incomplete write keeps none.
    sentConfiguration_ = complete ? files::encodeConfiguration(files::configurationEntries(w_)) : std::string();
}

void BookKeeper::writeAnswered(const editor::WriteAnswer& answer)
{
    ::book::Entry e = entry(::book::EntryKind::Write);
    e.outcome = answer.accepted ? ::book::Outcome::Accepted : ::book::Outcome::Refused;
    e.configuration = sentConfiguration_;
    const std::optional<std::int64_t> id = keep(e);
    // Only an accepted write waits for a check. A refused one clears checkedWrite_, so a later
    // check cannot land on an older entry.
    checkedWrite_ = answer.accepted ? id : std::nullopt;
}

void BookKeeper::writeChecked(const app::WriteCheck::Outcome& outcome)
{
    // Uses book_ directly rather than book(), so a check result never opens the book by itself.
    if (!checkedWrite_ || !book_)
        return;
    using Result = app::WriteCheck::Outcome::Result;
    // Verified and StoredOtherwise keep their own outcomes; any other result is kept as
    // NotReadBack.
    const ::book::Outcome kept = outcome.result == Result::Verified          ? ::book::Outcome::Verified
                                 : outcome.result == Result::StoredOtherwise ? ::book::Outcome::StoredOtherwise
                                                                             : ::book::Outcome::NotReadBack;
    try {
        book_->setOutcome(*checkedWrite_, kept);
        changed.notify();
    } catch (const platform::Error&) {
        // Said by the next entry that cannot be kept; the write's entry stays "accepted".
    }
    // Cleared whether or not the outcome was stored, so one check updates at most one entry.
    checkedWrite_.reset();
}

void BookKeeper::backupSaved(const std::filesystem::path& file)
{
    ::book::Entry e = entry(::book::EntryKind::Backup);
    e.file = file.string();
    try {
        // Read with the kMaxConfigurationBytes cap; on failure the configuration stays empty and
        // only the file name is kept.
        e.configuration = platform::readRegularFile(e.file, files::kMaxConfigurationBytes);
    } catch (const platform::Error&) {
        // The book names the file; its settings are read from it when asked for.
    }
    keep(e);
}

void BookKeeper::fileSaved()
{
    ::book::Entry e = entry(::book::EntryKind::FileSave);
    // The file name comes from the main window's field, and the settings are encoded from the
    // window as it is now.
    e.file = w_[form1::Text_file_name].text();
    e.configuration = files::encodeConfiguration(files::configurationEntries(w_));
    keep(e);
}

void BookKeeper::fileLoaded(const std::string& path)
{
    ::book::Entry e = entry(::book::EntryKind::FileLoad);
    e.file = path;
    try {
        // The file's content as it is at loading time; a read failure still keeps an entry that
        // names the file.
        e.configuration = platform::readRegularFile(path, files::kMaxConfigurationBytes);
    } catch (const platform::Error&) {
    }
    keep(e);
}

void BookKeeper::tellLater(std::string text, platform::MessageIcon icon)
{
    // With tell_ set, as in a run without a window, the text is passed on at once and the icon is
    // not used.
    if (tell_) {
        tell_(text);
        return;
    }
    // The message box is queued on the event loop with no delay instead of being shown inside the
    // current handler. alive is captured by value so that the callback can check the keeper still
    // exists.
    w_.services.loop.callLater(0, [this, alive = alive_, icon, text = std::move(text)] {
        if (*alive)
            w_.services.host.messageBox(text, platform::shownInWindow("Form1", w_.form1.design().caption), icon,
                                        platform::MessageButtons::Ok);
    });
}

}  // namespace configurator::book
