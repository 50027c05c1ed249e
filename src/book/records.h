#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the book of panels holds: each panel ever read or written, the site
// the installer typed for it, and its history. Times are the computer's
// local time as "2026-12-12 14:15:02", which sorts in time order as text.
namespace book {

// Typed by the installer; every field may be empty.
struct Site {
    std::string name, address, contact, phone, notes;
    bool operator==(const Site&) const = default;
};

struct Panel {
    std::int64_t id = 0;
    std::string serial;
    std::string firmware;  // as last seen; empty while none was
    std::string firstSeen, lastSeen;
    Site site;
};

enum class EntryKind { Read, Write, FileLoad, FileSave, Backup };

// What came of the entry's event; a write's is replaced by its check's.
enum class Outcome {
    None,
    Accepted,         // the panel acknowledged a write; its check has not ended
    Refused,          // the panel refused a write
    Verified,         // read back, the panel holds what was written
    StoredOtherwise,  // read back, the panel holds some settings otherwise
    NotReadBack,      // the read-back of the write failed
};

// How the computer reached the panel: the cable's port, or the number a
// modem dialled (then `port` is the modem's).
struct Way {
    std::string port, dialled;
    bool operator==(const Way&) const = default;
};

struct Entry {
    std::int64_t id = 0;
    std::string serial;  // the panel's; empty for a file of no known panel
    EntryKind kind = EntryKind::Read;
    std::string at;
    std::string user;  // the computer's user
    Way way;
    Outcome outcome = Outcome::None;
    std::string file;  // the configuration file saved or loaded, or the backup
    // The configuration file's bytes as written (Windows-1251, CR LF);
    // empty when only `file` holds it.
    std::string configuration;
    // Stored: the configuration kept in the book (history() leaves
    // `configuration` empty, Book::configuration() reads it).
    bool kept = false;
};

// A panel found by a search, with its newest entry.
struct Found {
    Panel panel;
    Entry last;
};

}  // namespace book
