#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "book/records.h"
#include "book/schema.h"
#include "platform/clock.h"

class QVariant;

// The book of panels: an SQLite file that two programs or windows may use
// at once. Every call raises platform::Error, naming the file, when the
// book cannot be read or written.
namespace book {

class Database;

// "2026-12-12 14:15:02"
std::string timeText(const platform::LocalDateTime& t);

class Book {
public:
    // How the file was found when the book was opened.
    enum class Opening {
        Existing,
        Created,  // there was none: it is empty
        Damaged,  // it was no sound database: set aside, and an empty one made
    };

    // Opens the book, creating or migrating it. A damaged file (or one
    // `knownDamaged`, found so while it was used) is renamed
    // "<name>.damaged-<time>" (nothing is removed) and a new book made.
    Book(std::filesystem::path file, NumbersIn numbersIn, const platform::LocalDateTime& now,
         bool knownDamaged = false);
    ~Book();
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    Opening opening() const { return opening_; }
    // The damaged file set aside (Opening::Damaged).
    const std::filesystem::path& setAside() const { return setAside_; }
    const std::filesystem::path& file() const;

    // Adds an entry to the history of its panel, making the panel when it is
    // new; `firmware`, when not empty, becomes the panel's. The panel's
    // first and last seen follow the entry's time. Returns the entry's id.
    std::int64_t add(const Entry& entry, const std::string& firmware = {});
    void setOutcome(std::int64_t entry, Outcome outcome);

    // The entries of a backup file already in the book.
    bool holdsFile(const std::string& file);

    void setSite(const std::string& serial, const Site& site);
    std::optional<Panel> panel(const std::string& serial);

    // Panels whose serial number, site or notes hold the text (any case),
    // or whose kept configurations hold it in an owner's number (blanks,
    // dashes and brackets of the text not counted), the latest seen first.
    // An empty text finds every panel.
    std::vector<Found> search(const std::string& text, int limit = 500);
    // Every panel, by serial number.
    std::vector<Found> everyPanel();
    // The panel's entries, newest first, without their configurations.
    std::vector<Entry> history(const std::string& serial);
    // The entry's configuration: the bytes kept in the book, else its
    // file's. Raises platform::Error when neither can be had.
    std::string configuration(std::int64_t entry);
    // The owners' numbers of the panel's newest kept configuration.
    std::string lastNumbers(const std::string& serial);

    // Many additions in one transaction (an import).
    template <class Work>
    void together(Work&& work);

private:
    std::int64_t panelId(const std::string& serial, const std::string& at, const std::string& firmware);
    QVariant keptConfiguration(const QVariant& panel, const std::string& bytes);
    void beginTogether();
    void endTogether(bool commit);

    NumbersIn numbersIn_;
    std::unique_ptr<Database> db_;
    Opening opening_ = Opening::Existing;
    std::filesystem::path setAside_;
    bool together_ = false;
};

template <class Work>
void Book::together(Work&& work)
{
    beginTogether();
    try {
        work();
    } catch (...) {
        endTogether(false);
        throw;
    }
    endTogether(true);
}

}  // namespace book
