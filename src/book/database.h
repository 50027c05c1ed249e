#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "platform/error.h"

// One connection to an SQLite file through Qt SQL, made for sharing: the
// write-ahead log lets readers go on while another program writes, and a
// writer waits up to BusyTimeoutMs for another's transaction instead of
// failing. The file holds owners' numbers: it is created 0600 in folders
// made 0700, whatever the umask; the log files SQLite adds take its mode.
namespace book {

// The file is no database, or a damaged one.
class DamagedDatabase : public platform::Error {
public:
    explicit DamagedDatabase(const std::string& file, const std::string& reason = {});
};

class Database {
public:
    static constexpr int BusyTimeoutMs = 5000;

    // Opens the file, creating it (and its folders) when missing. Raises
    // platform::Error naming the file when it cannot be made or opened,
    // DamagedDatabase when what is there is no database. Damage inside is
    // found where it is read (DamagedDatabase then), not by reading the
    // whole file at every start.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Runs a statement with its values bound in order; raises
    // platform::Error (DamagedDatabase for a damaged file) when it fails.
    QSqlQuery run(const QString& sql, std::initializer_list<QVariant> values = {});
    // The first column of the first row, or an invalid value without a row.
    QVariant value(const QString& sql, std::initializer_list<QVariant> values = {});

    // A transaction around `work`, rolled back when it raises.
    template <class Work>
    void inTransaction(Work&& work)
    {
        run("BEGIN IMMEDIATE");
        try {
            work();
        } catch (...) {
            db_.rollback();
            throw;
        }
        run("COMMIT");
    }

    // Raises platform::Error for a failed query, naming the file.
    [[noreturn]] void fail(const QSqlError& error) const;

private:
    std::filesystem::path file_;
    QString name_;
    QSqlDatabase db_;
};

}  // namespace book
