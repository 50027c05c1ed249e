#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book/book.h"
#include "configurator/app/configurator.h"
#include "configurator/app/write_check.h"
#include "platform/signal.h"

namespace configurator::book {

// The book beside the backup folder: "<data>/panelsetup/book.sqlite".
std::filesystem::path bookFileBeside(const std::filesystem::path& backupFolder);

// The computer's user, as the book names who did what.
std::string computerUser();

// Keeps the book of panels from what the configurator does: every read
// applied, every write with the panel's answer and then its check, every
// configuration file saved or loaded, every backup before a write, each
// with the time, the computer's user and the way to the panel. The book is
// opened when it is first needed, not at start; a new or damaged one is
// filled from the backup folder then. A book that cannot be opened or
// written is said once; the backups go on as before.
class BookKeeper {
public:
    BookKeeper(app::Configurator& app, std::filesystem::path file);
    ~BookKeeper();
    BookKeeper(const BookKeeper&) = delete;
    BookKeeper& operator=(const BookKeeper&) = delete;

    // The book, opened on first use; nullptr when it cannot be (said).
    ::book::Book* book();
    const std::filesystem::path& file() const { return file_; }
    // The panel the window was last read from, as the book names it; empty before.
    const std::string& linkedSerial() const { return linkedSerial_; }

    // An entry was added.
    platform::Signal<> changed;

    // What the keeper has to say (a book made or rebuilt, one that cannot be
    // opened or written) goes here instead of a message in the window: a
    // run without a window says it on its error stream, and its requests
    // go on whatever the book's state.
    void tellBy(std::function<void(const std::string&)> tell) { tell_ = std::move(tell); }

private:
    void afterRead(const editor::ReadApplied& read);
    void writeSent(bool complete);
    void writeAnswered(const editor::WriteAnswer& answer);
    void writeChecked(const app::WriteCheck::Outcome& outcome);
    void backupSaved(const std::filesystem::path& file);
    void fileSaved();
    void fileLoaded(const std::string& path);

    ::book::Entry entry(::book::EntryKind kind) const;
    std::optional<std::int64_t> keep(const ::book::Entry& entry, const std::string& firmware = {});
    void tellLater(std::string text, platform::MessageIcon icon);

    app::Configurator& app_;
    editor::MainWindow& w_;
    std::filesystem::path file_;
    std::unique_ptr<::book::Book> book_;
    bool failureTold_ = false;
    bool damaged_ = false;  // found so in use: set aside at the next opening
    bool rebuilding_ = false;
    std::string linkedSerial_;
    std::string sentConfiguration_;
    std::optional<std::int64_t> checkedWrite_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::Subscription> followed_;
    std::function<void(const std::string&)> tell_;
};

}  // namespace configurator::book
