/*
 * Turns the program's arguments into a start request: a new timetable, one file path, or nothing.
 */
#include "document/command_line.h"

namespace {

const QString NewFileSwitch = QStringLiteral("/newfile");
const QString RestartSwitch = QStringLiteral("/restart");

bool isSwitch(const QString &argument, const QString &name)
{
    return argument.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

} // namespace

StartRequest InterpretCommandLine(const QStringList &arguments)
{
    QStringList pathParts;
    for (const QString &argument : arguments) {
        // The new-file switch wins at once and discards any path parts already seen; otherwise the
        // arguments "My and Plan" give the path My Plan.
        if (isSwitch(argument, NewFileSwitch))
            return {StartRequest::NewTimetable, {}};
        if (!isSwitch(argument, RestartSwitch))
            pathParts << argument;
    }
    QString path = pathParts.join(QLatin1Char(' '));
    path.remove(QLatin1Char('"'));
    path = path.trimmed();
    if (path.isEmpty())
        return {};
    return {StartRequest::LoadFile, path};
}
