#include "book/schema.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/error.h"
#include "platform/say.h"

namespace book {
namespace {

// Version 1: panels and their history, each entry carrying its
// configuration and its way as one text.
void createVersion1(Database& db, const NumbersIn&)
{
    db.run("CREATE TABLE panels(id INTEGER PRIMARY KEY, serial TEXT NOT NULL UNIQUE, "
           "firmware TEXT NOT NULL DEFAULT '', first_seen TEXT NOT NULL, last_seen TEXT NOT NULL)");
    db.run("CREATE TABLE entries(id INTEGER PRIMARY KEY, panel_id INTEGER REFERENCES panels(id), "
           "kind INTEGER NOT NULL, at TEXT NOT NULL, user TEXT NOT NULL DEFAULT '', way TEXT NOT NULL DEFAULT '', "
           "outcome INTEGER NOT NULL DEFAULT 0, file TEXT NOT NULL DEFAULT '', configuration BLOB)");
    db.run("CREATE INDEX entries_by_panel ON entries(panel_id, at)");
}

// Version 2: the sites typed by the installer; each configuration kept
// once a panel with the owners' numbers in it, for the search; the port
// and the number dialled apart; entries found by their file, so that an
// import takes each backup once.
void addSitesAndKeptConfigurations(Database& db, const NumbersIn& numbersIn)
{
    db.run("CREATE TABLE sites(panel_id INTEGER PRIMARY KEY REFERENCES panels(id), name TEXT NOT NULL DEFAULT '', "
           "address TEXT NOT NULL DEFAULT '', contact TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '', "
           "notes TEXT NOT NULL DEFAULT '')");
    db.run("ALTER TABLE panels ADD COLUMN search TEXT NOT NULL DEFAULT ''");
    db.run("UPDATE panels SET search = lower(serial)");
    // A search lists the latest seen first, each with its newest entry,
    // without sorting every panel or looking for each one's newest entry.
    db.run("ALTER TABLE panels ADD COLUMN last_entry INTEGER");
    db.run("UPDATE panels SET last_entry = (SELECT id FROM entries WHERE panel_id = panels.id "
           "ORDER BY at DESC, id DESC LIMIT 1)");
    db.run("CREATE INDEX panels_by_last_seen ON panels(last_seen)");
    db.run("CREATE TABLE configurations(id INTEGER PRIMARY KEY, panel_id INTEGER REFERENCES panels(id), "
           "digest TEXT NOT NULL, bytes BLOB NOT NULL, numbers TEXT NOT NULL DEFAULT '')");
    db.run("CREATE INDEX configurations_by_digest ON configurations(panel_id, digest)");
    // The search reads the numbers from this index, not from the rows with their bytes.
    db.run("CREATE INDEX configurations_by_numbers ON configurations(numbers, panel_id)");
    db.run("ALTER TABLE entries ADD COLUMN port TEXT NOT NULL DEFAULT ''");
    db.run("ALTER TABLE entries ADD COLUMN dialled TEXT NOT NULL DEFAULT ''");
    db.run("ALTER TABLE entries ADD COLUMN configuration_id INTEGER REFERENCES configurations(id)");
    db.run("CREATE INDEX entries_by_file ON entries(file)");
    // Version 1's way was the port, or "CSD " and the number dialled.
    db.run("UPDATE entries SET dialled = substr(way, 5) WHERE way LIKE 'CSD %'");
    db.run("UPDATE entries SET port = way WHERE way NOT LIKE 'CSD %'");
    struct Carried {
        qint64 entry;
        QVariant panel;
        QByteArray bytes;
    };
    std::vector<Carried> carried;
    for (QSqlQuery q = db.run("SELECT id, panel_id, configuration FROM entries WHERE configuration IS NOT NULL");
         q.next();)
        carried.push_back({q.value(0).toLongLong(), q.value(1), q.value(2).toByteArray()});
    for (const Carried& c : carried) {
        const std::string bytes = c.bytes.toStdString();
        QVariant id = db.value("SELECT id FROM configurations WHERE panel_id IS ? AND digest = ?",
                               {c.panel, QString::fromStdString(digestOf(bytes))});
        if (!id.isValid()) {
            db.run("INSERT INTO configurations(panel_id, digest, bytes, numbers) VALUES(?, ?, ?, ?)",
                   {c.panel, QString::fromStdString(digestOf(bytes)), c.bytes,
                    QString::fromStdString(numbersIn ? numbersIn(bytes) : std::string())});
            id = db.value("SELECT last_insert_rowid()");
        }
        db.run("UPDATE entries SET configuration_id = ?, configuration = NULL WHERE id = ?", {id, c.entry});
    }
}

struct Step {
    int version;  // the book's version after the step
    void (*apply)(Database&, const NumbersIn&);
};

constexpr Step Steps[] = {
    {1, createVersion1},
    {2, addSitesAndKeptConfigurations},
};

}  // namespace

int schemaVersion(Database& db) { return db.value("PRAGMA user_version").toInt(); }

void migrate(Database& db, const NumbersIn& numbersIn, int upTo)
{
    const int found = schemaVersion(db);
    if (found > SchemaVersion)
        throw platform::Error(platform::errc::PathFileAccess,
                              platform::say("book", "Книга объектов %1 записана более новой версией программы "
                                                    "(версия книги %2, программа знает до %3) и оставлена как есть.")
                                  .arg(db.file().string())
                                  .arg(found)
                                  .arg(SchemaVersion));
    for (const Step& step : Steps) {
        if (step.version <= found || step.version > upTo)
            continue;
        db.inTransaction([&] {
            step.apply(db, numbersIn);
            db.run(QString("PRAGMA user_version = %1").arg(step.version));
        });
    }
}

std::string digestOf(std::string_view bytes)
{
    // FNV-1a, 64 bits, with the length: two configurations of a panel
    // alike in both are taken for one.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%016llx-%zu", static_cast<unsigned long long>(h), bytes.size());
    return text;
}

}  // namespace book
