#include "document/committed_copy.h"

#include "common/whole_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <memory>

#include <sqlite3.h>

namespace {

struct Closer {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

bool execute(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the file and takes a read transaction on it; empty when it is no database the engine can
// read.
Connection readTransaction(const QString &path)
{
    sqlite3 *raw = nullptr;
    // Read-write, so that a hot journal can be rolled back; the file is not changed otherwise.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK)
        return {};
    sqlite3_busy_timeout(raw, 2000);
    // The first read of a transaction takes the shared lock, and rolls back a hot journal.
    if (!execute(raw, "BEGIN") || !execute(raw, "SELECT count(*) FROM sqlite_master"))
        return {};
    return db;
}

bool copyBytes(const QString &path, const QString &target)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    return ReplaceFileWhole(target, source.readAll());
}

} // namespace

bool CopyCommittedTimetable(const QString &path, const QString &target, const QString &temporary)
{
    // A copy left under `temporary` by a planner that was killed is replaced whole below, never
    // removed first: another planner copying the same file at the same moment may be about to
    // rename its own complete copy from there.
    const Connection held = readTransaction(path);
    const bool copied = copyBytes(path, temporary);
    if (held)
        execute(held.get(), "COMMIT");
    if (!copied)
        return false;
    if (::rename(QFile::encodeName(temporary).constData(),
                 QFile::encodeName(target).constData()) == 0)
        return true;
    // Gone: another planner renamed it (its copy or this one, both whole) into place.
    if (errno == ENOENT)
        return QFileInfo::exists(target);
    QFile::remove(temporary);
    return false;
}
