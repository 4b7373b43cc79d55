#include "multiuser/save_stamp.h"

#include "common/whole_file.h"

#include <QFile>

namespace {

// A stamp is one GUID; a longer first line is damage and is compared as it stands.
constexpr qint64 MaxStampLine = 256;

} // namespace

QString SaveStampName(const QString &timetable)
{
    return timetable + QStringLiteral(".GUID");
}

bool WriteSaveStampFile(const QString &timetable, const QString &stamp)
{
    return ReplaceFileWhole(SaveStampName(timetable), stamp.toLatin1() + "\r\n");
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
