#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The daily backup copy of a timetable F is F + ".BACKUP." + the date as "YYYY-MM-DD", made on
// the first load of the day.
[[nodiscard]] QString BackupName(const QString &path, const QDate &day);

// Which of the folder's file names to delete before today's copy is made, given the file name
// of the timetable. Backups are recognised by comparing names literally, case ignored (never by
// a pattern built from the timetable's name). Only when there are at least `backupDays` of them
// are any deleted: the dated ones, newest first, all but the newest `backupDays` - 2. A backup
// without a readable date is never deleted.
[[nodiscard]] QStringList BackupsToDelete(const QStringList &folderNames,
                                          const QString &timetableName, long backupDays);

// Makes the day's backup of `path` (one a day; nothing when `backupDays` is below 1), deleting
// the old ones first. Failures are shown to the user and never stop the load.
void DailyBackup(const QString &path, long backupDays, const QDate &today);
