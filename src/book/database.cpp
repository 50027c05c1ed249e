/*
 * Opens an SQLite file through Qt SQL under a connection name of its own, after creating the file
 * for its owner alone, and turns every failed statement into platform::Error naming the file. The
 * constructor prepares the file, opens it, sets write-ahead logging and reads the schema table
 * once. run and value send every error through fail, which raises DamagedDatabase for SQLite's
 * damage codes. The destructor closes the connection and drops its name.
 */
#include "book/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSqlError>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/error.h"
#include "platform/private_files.h"
#include "platform/say.h"

namespace book {
namespace {

// SQLite's own numbers of a file that is no database and of a damaged one.
bool damaged(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == "26" || code == "11";
}

// The file exists, 0600, before SQLite opens it: SQLite would create it
// with the umask's leave, and gives its log files the database's mode.
void makePrivateFile(const std::filesystem::path& file)
{
    if (file.has_parent_path())
        platform::makePrivateFolders(file.parent_path().string());
    // O_CREAT's mode applies only to a new file; an existing one keeps its mode, which is why
    // fchmod follows.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, platform::PrivateFileMode);
    if (fd < 0)
        throw platform::Error(platform::errc::PathFileAccess,
                              platform::say("book", "Не удалось открыть книгу объектов %1: %2")
                                  .arg(file.string())
                                  .arg(std::strerror(errno)));
    struct stat st {};
    // Narrows the mode only of a regular file this user owns; a folder or another user's file is
    // left as found.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
        ::fchmod(fd, platform::PrivateFileMode);
    ::close(fd);
}

QString connectionName()
{
    // Qt keys each connection by its name; the counter gives every Database a name of its own,
    // "book-1", "book-2" and so on, even when they are made from several threads.
    static std::atomic<int> count{0};
    return QString("book-%1").arg(++count);
}

}  // namespace

Database::Database(const std::filesystem::path& file) : file_(file), name_(connectionName())
{
    makePrivateFile(file_);
    db_ = QSqlDatabase::addDatabase("QSQLITE", name_);
    db_.setDatabaseName(QString::fromStdString(file_.string()));
    db_.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db_.open())
        fail(db_.lastError());
    // The first statement reads the file: a damaged one is found here.
    run("PRAGMA journal_mode=WAL");
    run("PRAGMA synchronous=NORMAL");
    run("PRAGMA foreign_keys=ON");
    // Reads the schema table, so a file whose schema cannot be read fails here, through fail, and
    // not at some later query.
    value("SELECT count(*) FROM sqlite_master");
}

DamagedDatabase::DamagedDatabase(const std::string& file, const std::string& reason)
    : platform::Error(platform::errc::PathFileAccess,
                      platform::say("book", "Книга объектов %1 повреждена: %2").arg(file).arg(reason))
{
}

Database::~Database()
{
    // The handle is dropped before removeDatabase; otherwise Qt would report the connection as
    // still in use.
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

QSqlQuery Database::run(const QString& sql, std::initializer_list<QVariant> values)
{
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(query.lastError());
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec())
        fail(query.lastError());
    return query;
}

QVariant Database::value(const QString& sql, std::initializer_list<QVariant> values)
{
    QSqlQuery query = run(sql, values);
    return query.next() ? query.value(0) : QVariant();
}

void Database::fail(const QSqlError& error) const
{
    if (damaged(error))
        throw DamagedDatabase(file_.string(), error.text().toStdString());
    throw platform::Error(platform::errc::PathFileAccess,
                          platform::say("book", "Книга объектов %1 недоступна: %2")
                              .arg(file_.string())
                              .arg(error.text().toStdString()));
}

}  // namespace book
