#include "multiuser/save_stamp.h"

#include "control/chart_error.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr long FileAccessError = 75;
// A stamp is one GUID; a longer first line is damage and is compared as it stands.
constexpr qint64 MaxStampLine = 256;

} // namespace

QString SaveStampName(const QString &timetable)
{
    return timetable + QStringLiteral(".GUID");
}

void WriteSaveStampFile(const QString &timetable, const QString &stamp)
{
    QSaveFile file(SaveStampName(timetable));
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(stamp.toLatin1() + "\r\n") >= 0 && file.commit();
    if (!written)
        throw ChartError(FileAccessError, QStringLiteral("Cannot write '") + file.fileName() +
                                              QStringLiteral("': ") + file.errorString());
}

std::optional<QString> ReadSaveStampFile(const QString &timetable)
{
    QFile file(SaveStampName(timetable));
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readLine(MaxStampLine)).trimmed();
}
