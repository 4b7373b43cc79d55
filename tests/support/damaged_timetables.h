#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

namespace korvane::test {

// Changes a timetable file behind the chart's back, as damage or a hostile hand would; false when
// the engine refuses the statements.
inline bool alterTimetable(const QString &path, const char *statements)
{
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE,
                                    nullptr) == SQLITE_OK
                    && sqlite3_exec(db, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The ways of damage a hostile test found costly or misread, each a statement on a sound file.
struct Damage {
    const char *name;
    const char *statements;
};
inline constexpr Damage HostileDamages[] = {
    // 200 MB in a caption column that holds a blob
    {"huge caption", "UPDATE GanttItems SET Caption = zeroblob(200 * 1024 * 1024) "
                     "WHERE ID = (SELECT min(ID) FROM GanttItems);"},
    {"long text", "UPDATE GanttItems SET Text = printf('%.1048576c', 'x');"},
    // month 99 and day 99 of the year 9999 carry over into the year 10007
    {"date beyond 9999", "UPDATE GanttItems SET EndDate = '99999999000000';"},
};

// The folder's names with each file's size and time of change: equal states mean nothing was
// written, replaced or left beside the files (cheap on files of hundreds of megabytes).
inline QStringList folderListing(const QString &folder)
{
    QStringList listing;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                             | QDir::NoDotAndDotDot, QDir::Name))
        listing << QStringLiteral("%1 %2 %3").arg(entry.fileName()).arg(entry.size())
                       .arg(entry.lastModified().toMSecsSinceEpoch());
    return listing;
}

} // namespace korvane::test
