#pragma once

#include <QFile>
#include <QString>

#include <sqlite3.h>

namespace korvane::test {

// Leaves at `crashed` what a save killed half-way through leaves: a database file that already
// holds part of an uncommitted change (a large new table spilled from the engine's cache) beside
// the hot journal that undoes it. The committed state is the file at `path`, which stays as it
// is. False when the engine did not produce that state.
inline bool makeHotJournalCopy(const QString &path, const QString &crashed)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const char *change = "PRAGMA cache_size = 2; BEGIN; CREATE TABLE uncommitted(x);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < 400) INSERT INTO uncommitted SELECT randomblob(2000) FROM n;";
    const QString journal = path + QStringLiteral("-journal");
    bool ok = sqlite3_exec(db, change, nullptr, nullptr, nullptr) == SQLITE_OK;
    QFile::remove(crashed);
    QFile::remove(crashed + QStringLiteral("-journal"));
    ok = ok && QFile::copy(path, crashed) && QFile::copy(journal, crashed + QStringLiteral("-journal"));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok && QFile(crashed).size() > QFile(path).size();
}

// Leaves at `live` what a planner in write-ahead mode leaves while it has the file open: the
// database without its last change, beside the log that holds it (`change`, an SQL statement).
// False when the engine did not produce that state.
inline bool makeLiveLogCopy(const QString &path, const QString &live, const char *change)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    bool ok = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;", nullptr,
                           nullptr, nullptr) == SQLITE_OK
              && sqlite3_exec(db, change, nullptr, nullptr, nullptr) == SQLITE_OK;
    const QString log = path + QStringLiteral("-wal");
    for (const QString &name : {live, live + QStringLiteral("-wal")})
        QFile::remove(name);
    ok = ok && QFile::copy(path, live) && QFile::copy(log, live + QStringLiteral("-wal"));
    sqlite3_close(db);
    return ok && QFile(live + QStringLiteral("-wal")).size() > 0;
}

} // namespace korvane::test
