/*
 * Keeps the book of panels in an SQLite database: panels by serial number, their sites, their
 * history entries, and configuration bytes kept once per panel by digest. The constructor opens
 * and migrates the file, setting a damaged one aside. add creates or updates the panel, keeps the
 * configuration and points the panel's last_entry at its newest entry. Lookups go through
 * panelsWhere, which joins each panel with its site and newest entry. Each add runs in its own
 * transaction unless it sits inside together, which holds one BEGIN IMMEDIATE over many adds.
 */
#include "book/book.h"

#include <QRegularExpression>
#include <QSqlError>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "book/database.h"
#include "platform/error.h"
#include "platform/say.h"

namespace book {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QVariant& v) { return v.toString().toStdString(); }

// The text a search compares: lower case in any alphabet.
QString searchText(const std::string& serial, const Site& site)
{
    // Joining with newlines means a search text without a newline never matches across two fields.
    return q(serial + "\n" + site.name + "\n" + site.address + "\n" + site.contact + "\n" + site.phone + "\n" +
             site.notes)
        .toLower();
}

// The text as an owner's number is kept: without blanks, dashes and brackets.
QString asNumber(const std::string& text)
{
    // For example "8 (12) 34-5" becomes "812345".
    QString n;
    for (QChar c : q(text))
        if (!c.isSpace() && c != '-' && c != '(' && c != ')')
            n += c;
    return n;
}

// panelFrom reads these ten columns by index 0 to 9, and the entry columns follow from index 10,
// so both lists must keep their order to match the readers.
constexpr const char* PanelColumns = "p.id, p.serial, p.firmware, p.first_seen, p.last_seen, "
                                     "coalesce(s.name, ''), coalesce(s.address, ''), coalesce(s.contact, ''), "
                                     "coalesce(s.phone, ''), coalesce(s.notes, '')";
// The last column is a flag that tells whether a configuration is kept, without loading its bytes.
constexpr const char* EntryColumns = "e.id, e.kind, e.at, e.user, e.port, e.dialled, e.outcome, e.file, "
                                     "e.configuration_id IS NOT NULL";

Panel panelFrom(const QSqlQuery& r)
{
    Panel p;
    p.id = r.value(0).toLongLong();
    p.serial = s(r.value(1));
    p.firmware = s(r.value(2));
    p.firstSeen = s(r.value(3));
    p.lastSeen = s(r.value(4));
    p.site = {s(r.value(5)), s(r.value(6)), s(r.value(7)), s(r.value(8)), s(r.value(9))};
    return p;
}

Entry entryFrom(const QSqlQuery& r, int first, const std::string& serial)
{
    Entry e;
    // Through the LEFT JOIN, a panel without entries yields a NULL id here, and a default Entry is
    // returned.
    if (r.value(first).isNull())
        return e;
    e.id = r.value(first).toLongLong();
    e.serial = serial;
    e.kind = static_cast<EntryKind>(r.value(first + 1).toInt());
    e.at = s(r.value(first + 2));
    e.user = s(r.value(first + 3));
    e.way = {s(r.value(first + 4)), s(r.value(first + 5))};
    e.outcome = static_cast<Outcome>(r.value(first + 6).toInt());
    e.file = s(r.value(first + 7));
    e.kept = r.value(first + 8).toBool();
    return e;
}

// The panels of a WHERE clause, each with its newest entry.
std::vector<Found> panelsWhere(Database& db, const QString& where, std::initializer_list<QVariant> values)
{
    // where is appended after the joins and may hold only ORDER BY and LIMIT, as everyPanel
    // passes.
    const QString sql = QString("SELECT %1, %2 FROM panels p LEFT JOIN sites s ON s.panel_id = p.id "
                                "LEFT JOIN entries e ON e.id = p.last_entry %3")
                            .arg(PanelColumns, EntryColumns, where);
    std::vector<Found> found;
    for (QSqlQuery r = db.run(sql, values); r.next();) {
        Panel p = panelFrom(r);
        Entry last = entryFrom(r, 10, p.serial);
        found.push_back({std::move(p), std::move(last)});
    }
    return found;
}

std::string readWhole(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // A file that cannot be opened, including an empty path, leaves the stream failed.
    if (!in)
        throw platform::Error(platform::errc::FileNotFound,
                              platform::say("book", "Файл %1 не читается, а в книге объектов его настроек нет.")
                                  .arg(file));
    return bytes.str();
}

}  // namespace

std::string timeText(const platform::LocalDateTime& t)
{
    char text[32];
    // Zero-padded, year-first text sorts in time order, which the min and max updates in panelId
    // depend on.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

Book::Book(std::filesystem::path file, NumbersIn numbersIn, const platform::LocalDateTime& now, bool knownDamaged)
    : numbersIn_(std::move(numbersIn))
{
    std::error_code ec;
    // An empty file counts as not existing, so opening it reports Created; errors in ec also count
    // as not existing.
    const bool existed = std::filesystem::exists(file, ec) && std::filesystem::file_size(file, ec) > 0;
    if (!knownDamaged) {
        try {
            db_ = std::make_unique<Database>(file);
            migrate(*db_, numbersIn_);
            opening_ = existed ? Opening::Existing : Opening::Created;
            return;
        } catch (const DamagedDatabase&) {
            db_.reset();
        }
    }
    // Kept for whoever wants to look: the sites typed are in it.
    std::string stamp = timeText(now);
    // The space becomes a dash and the colons are dropped, so the stamp carries neither into the
    // file name.
    std::replace(stamp.begin(), stamp.end(), ' ', '-');
    stamp.erase(std::remove(stamp.begin(), stamp.end(), ':'), stamp.end());
    setAside_ = file;
    setAside_ += ".damaged-" + stamp;
    std::filesystem::rename(file, setAside_, ec);
    // If the damaged file cannot be moved away, no new book is made over it.
    if (ec)
        throw platform::Error(platform::errc::PathFileAccess,
                              platform::say("book", "Книга объектов %1 повреждена, и отложить её не удалось: %2")
                                  .arg(file.string())
                                  .arg(ec.message()));
    // The old file's -wal and -shm side files are removed so the new database starts without them;
    // errors are ignored because ec is not checked here.
    for (const char* log : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += log;
        std::filesystem::remove(side, ec);
    }
    // This second open is not guarded; if it fails, the error leaves the constructor.
    db_ = std::make_unique<Database>(file);
    migrate(*db_, numbersIn_);
    opening_ = Opening::Damaged;
}

Book::~Book() = default;

const std::filesystem::path& Book::file() const { return db_->file(); }

std::int64_t Book::panelId(const std::string& serial, const std::string& at, const std::string& firmware)
{
    const QVariant id = db_->value("SELECT id FROM panels WHERE serial = ?", {q(serial)});
    if (!id.isValid()) {
        // A new panel's search text holds only its serial until a site is set.
        db_->run("INSERT INTO panels(serial, firmware, first_seen, last_seen, search) VALUES(?, ?, ?, ?, ?)",
                 {q(serial), q(firmware), q(at), q(at), searchText(serial, {})});
        return db_->value("SELECT last_insert_rowid()").toLongLong();
    }
    // An entry older than the panel's first sighting moves first_seen back; a newer one moves
    // last_seen forward.
    db_->run("UPDATE panels SET first_seen = min(first_seen, ?), last_seen = max(last_seen, ?) WHERE id = ?",
             {q(at), q(at), id});
    // The firmware of the newest entry is the panel's.
    if (!firmware.empty())
        db_->run("UPDATE panels SET firmware = ? WHERE id = ? AND last_seen = ?", {q(firmware), id, q(at)});
    return id.toLongLong();
}

QVariant Book::keptConfiguration(const QVariant& panel, const std::string& bytes)
{
    const QString digest = q(digestOf(bytes));
    // IS rather than = lets configurations of entries without a panel (NULL) match each other and
    // so be deduplicated too.
    QVariant id = db_->value("SELECT id FROM configurations WHERE panel_id IS ? AND digest = ?", {panel, digest});
    if (id.isValid())
        return id;
    db_->run("INSERT INTO configurations(panel_id, digest, bytes, numbers) VALUES(?, ?, ?, ?)",
             {panel, digest, QByteArray::fromStdString(bytes), q(numbersIn_ ? numbersIn_(bytes) : std::string())});
    return db_->value("SELECT last_insert_rowid()");
}

std::int64_t Book::add(const Entry& entry, const std::string& firmware)
{
    std::int64_t id = 0;
    auto work = [&] {
        // A typed null QVariant binds SQL NULL for an entry without a serial.
        const QVariant panel = entry.serial.empty() ? QVariant(QMetaType::fromType<qint64>())
                                                    : QVariant(qint64(panelId(entry.serial, entry.at, firmware)));
        const QVariant kept = entry.configuration.empty() ? QVariant(QMetaType::fromType<qint64>())
                                                          : keptConfiguration(panel, entry.configuration);
        db_->run("INSERT INTO entries(panel_id, kind, at, user, port, dialled, outcome, file, configuration_id) "
                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {panel, static_cast<int>(entry.kind), q(entry.at), q(entry.user), q(entry.way.port),
                  q(entry.way.dialled), static_cast<int>(entry.outcome), q(entry.file), kept});
        id = db_->value("SELECT last_insert_rowid()").toLongLong();
        // The newest entry of its panel, the later added of two at one time.
        if (!panel.isNull())
            db_->run("UPDATE panels SET last_entry = ? WHERE id = ? AND last_seen = ?", {qint64(id), panel, q(entry.at)});
    };
    // Inside together a transaction is already open, and starting another would fail.
    if (together_)
        work();
    else
        db_->inTransaction(work);
    return id;
}

void Book::setOutcome(std::int64_t entry, Outcome outcome)
{
    db_->run("UPDATE entries SET outcome = ? WHERE id = ?", {static_cast<int>(outcome), qint64(entry)});
}

bool Book::holdsFile(const std::string& file)
{
    return db_->value("SELECT 1 FROM entries WHERE file = ? LIMIT 1", {q(file)}).isValid();
}

void Book::setSite(const std::string& serial, const Site& site)
{
    db_->inTransaction([&] {
        QVariant id = db_->value("SELECT id FROM panels WHERE serial = ?", {q(serial)});
        if (!id.isValid())
            throw platform::Error(platform::errc::FileNotFound,
                                  platform::say("book", "Прибора %1 в книге объектов нет.").arg(serial));
        // The upsert needs a unique constraint on sites.panel_id, giving one site row per panel.
        db_->run("INSERT INTO sites(panel_id, name, address, contact, phone, notes) VALUES(?, ?, ?, ?, ?, ?) "
                 "ON CONFLICT(panel_id) DO UPDATE SET name = excluded.name, address = excluded.address, "
                 "contact = excluded.contact, phone = excluded.phone, notes = excluded.notes",
                 {id, q(site.name), q(site.address), q(site.contact), q(site.phone), q(site.notes)});
        // The search text is rebuilt so that the site's fields become searchable.
        db_->run("UPDATE panels SET search = ? WHERE id = ?", {searchText(serial, site), id});
    });
}

std::optional<Panel> Book::panel(const std::string& serial)
{
    std::vector<Found> found = panelsWhere(*db_, "WHERE p.serial = ?", {q(serial)});
    if (found.empty())
        return std::nullopt;
    return found.front().panel;
}

std::vector<Found> Book::search(const std::string& text, int limit)
{
    // Owners' numbers are digits and "+": a text without a digit is looked
    // for in the sites alone.
    QString number = asNumber(text);
    // For example "Школа" yields no digit, so number is cleared and only the site text is
    // searched.
    if (!number.contains(QRegularExpression("[0-9]")))
        number.clear();
    // In SQLite, instr with an empty needle returns 1, so an empty text matches every panel; the
    // <> '' check keeps an empty number from matching every panel that has a configuration.
    return panelsWhere(*db_,
                       "WHERE instr(p.search, ?) > 0 OR (? <> '' AND p.id IN (SELECT panel_id FROM configurations "
                       "WHERE instr(numbers, ?) > 0)) ORDER BY p.last_seen DESC, p.id DESC LIMIT ?",
                       {q(text).toLower(), number, number, limit});
}

std::vector<Found> Book::everyPanel() { return panelsWhere(*db_, "ORDER BY p.serial", {}); }

std::vector<Entry> Book::history(const std::string& serial)
{
    std::vector<Entry> entries;
    const QString sql = QString("SELECT %1 FROM entries e JOIN panels p ON p.id = e.panel_id WHERE p.serial = ? "
                                "ORDER BY e.at DESC, e.id DESC")
                            .arg(EntryColumns);
    // The inner join leaves out entries without a panel.
    for (QSqlQuery r = db_->run(sql, {q(serial)}); r.next();)
        entries.push_back(entryFrom(r, 0, serial));
    return entries;
}

std::string Book::configuration(std::int64_t entry)
{
    QSqlQuery r = db_->run("SELECT c.bytes, e.file FROM entries e LEFT JOIN configurations c ON c.id = "
                           "e.configuration_id WHERE e.id = ?",
                           {qint64(entry)});
    if (!r.next())
        throw platform::Error(platform::errc::FileNotFound,
                              platform::say("book", "Записи %1 в книге объектов нет.").arg(entry));
    // Kept bytes come first; otherwise the entry's file is read, and readWhole raises an error if
    // that file cannot be read.
    if (!r.value(0).isNull())
        return r.value(0).toByteArray().toStdString();
    return readWhole(s(r.value(1)));
}

std::string Book::lastNumbers(const std::string& serial)
{
    // With no kept configuration, no row comes back and the result is an empty string.
    return s(db_->value("SELECT c.numbers FROM entries e JOIN panels p ON p.id = e.panel_id JOIN configurations c "
                        "ON c.id = e.configuration_id WHERE p.serial = ? ORDER BY e.at DESC, e.id DESC LIMIT 1",
                        {q(serial)}));
}

void Book::beginTogether()
{
    // IMMEDIATE takes the write lock at once, so another user of the file is held off at the start
    // rather than partway through an import.
    db_->run("BEGIN IMMEDIATE");
    together_ = true;
}

void Book::endTogether(bool commit)
{
    // The flag is cleared before COMMIT, so later adds open their own transactions even if COMMIT
    // raises an error.
    together_ = false;
    if (commit)
        db_->run("COMMIT");
    else
        db_->run("ROLLBACK");
}

}  // namespace book
