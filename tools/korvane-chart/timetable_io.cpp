#include "korvane-chart/timetable_io.h"

#include "control/tavora_chart_ctl.h"
#include "korvane-chart/command_table.h"
#include "timetable_input/timetable_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

void loadTimetable(TavoraChartCtl &control, const QString &path)
{
    const QString problem = readTimetableForCommand(control, path);
    if (!problem.isEmpty())
        throw ToolFailure(path, problem);
}

void saveNewTimetable(TavoraChartCtl &control, const QString &path, const QString &input)
{
    const QFileInfo target(path);
    if (!input.isEmpty() && target.exists() && target.canonicalFilePath() == QFileInfo(input).canonicalFilePath())
        throw ToolFailure(path, QStringLiteral("the output would replace the input"));
    if (target.isDir())
        throw ToolFailure(path, QStringLiteral("is a folder"));

    // The new file is built beside the target and takes its name once it is complete.
    QTemporaryFile building(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!building.open())
        throw ToolFailure(path, QStringLiteral("cannot write in its folder: %1").arg(building.errorString()));
    building.close();
    try {
        control.WriteXML(building.fileName() + QStringLiteral("|1"));
    } catch (const ChartError &failure) {
        throw ToolFailure(path, failure.Description);
    }
    if (std::rename(QFile::encodeName(building.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw ToolFailure(path, QStringLiteral("cannot replace the file"));
    building.setAutoRemove(false);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}
