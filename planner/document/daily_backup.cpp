#include "document/daily_backup.h"

#include "common/message.h"
#include "common/placeholders.h"
#include "document/committed_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString BackupInfix = QStringLiteral(".BACKUP.");
// The copy in progress; its name is no backup's, so pruning never counts it.
const QString PartialSuffix = QStringLiteral(".BACKUP-PARTIAL");
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
constexpr int DateLength = 10;
// Of the backups found, this many fewer than BackupDays survive the pruning: the copy made
// next is one more, and one place stays free.
constexpr long PruneMargin = 2;

QDate backupDate(const QString &name)
{
    static const QRegularExpression datePattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString tail = name.right(DateLength);
    if (!datePattern.match(tail).hasMatch())
        return {};
    return QDate::fromString(tail, DateFormat);
}

} // namespace

QString BackupName(const QString &path, const QDate &day)
{
    return path + BackupInfix + day.toString(DateFormat);
}

QStringList BackupsToDelete(const QStringList &folderNames, const QString &timetableName,
                            long backupDays)
{
    const QString prefix = timetableName + BackupInfix;
    std::vector<std::pair<QDate, QString>> dated;
    long backups = 0;
    for (const QString &name : folderNames) {
        if (!name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        ++backups;
        if (const QDate day = backupDate(name); day.isValid())
            dated.emplace_back(day, name);
    }
    if (backups < backupDays)
        return {};
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    const auto keep = static_cast<std::size_t>(std::max(0L, backupDays - PruneMargin));
    QStringList doomed;
    for (std::size_t i = keep; i < dated.size(); ++i)
        doomed << dated[i].second;
    return doomed;
}

void DailyBackup(const QString &path, long backupDays, const QDate &today)
{
    if (backupDays < 1)
        return;
    const QString backup = BackupName(path, today);
    if (QFileInfo::exists(backup))
        return;

    const QFileInfo timetable(path);
    const QDir folder = timetable.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : BackupsToDelete(names, timetable.fileName(), backupDays))
        QFile::remove(folder.filePath(name));

    if (QFileInfo::exists(backup) && !QFile::remove(backup)) {
        ShowMessage(FillPlaceholders(QStringLiteral("Cannot replace existing backup-file '%s'"),
                                     {backup}),
                    QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    // Written under a name of its own and renamed when complete: a copy cut short never stands
    // as the day's backup.
    if (!CopyCommittedTimetable(path, backup, path + PartialSuffix))
        ShowMessage(FillPlaceholders(QStringLiteral("Unable to create backup-file %s"), {backup}),
                    QMessageBox::Ok, QMessageBox::Critical);
}
