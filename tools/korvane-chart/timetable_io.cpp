/*
 * Loads and saves timetables for the tool's commands and turns each failure into a CommandFailure.
 * Non-legacy paths and server addresses go to the read-only loader. A ".ars" file is checked and
 * then imported through the chart's own reader, with its error signal and message boxes captured
 * to word the failure. A file is saved into a temporary file beside the target, which takes the
 * target's name only after the write succeeds.
 */
#include "korvane-chart/timetable_io.h"

#include "command_line/command_line.h"
#include "command_line/timetable_input.h"
#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "persist/server_address.h"
#include "persist/server_timetable.h"
#include "prompts/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

// The chart reports some failures in a message box; here the message becomes the failure line.
class RecordingDialogs final : public SilentDialogs
{
public:
    QString lastMessage;

    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButton defaultButton) override
    {
        // Only the latest message is kept. The call is still passed on, so the chart gets whatever
        // answer SilentDialogs returns.
        lastMessage = text;
        return SilentDialogs::messageBox(parent, title, text, buttons, icon, defaultButton);
    }
};

bool isLegacy(const QString &path)
{
    return path.endsWith(QStringLiteral(".ars"), Qt::CaseInsensitive);
}

// A legacy document reports in the mode its own "ErrorReports" chooses; every mode but "hide"
// leaves the description here.
void importLegacy(TavoraChartCtl &control, const QString &path)
{
    RecordingDialogs dialogs;
    DialogsScope scope(dialogs);
    QString reported;
    QObject::connect(&control, &TavoraChartCtl::TavoraError,
                     [&](long, const QString &description, const QString &) { reported = description; });
    control.setErrorReports(RE_RAISE);
    bool complete = false;
    try {
        complete = control.ReadXML(path);
    } catch (const ChartError &failure) {
        throw CommandFailure(path, failure.Description);
    }
    if (complete)
        return;
    // The error signal's description is preferred to a message box text. With neither, a generic
    // line still reports that the import did not complete.
    const QString problem = !reported.isEmpty() ? reported : dialogs.lastMessage;
    throw CommandFailure(path, problem.isEmpty() ? QStringLiteral("the import stopped part-way") : problem);
}

} // namespace

void loadTimetable(TavoraChartCtl &control, const QString &path)
{
    // Only a legacy file path reaches the checks below. An address goes to the read-only loader
    // even when it ends in ".ars".
    if (!isLegacy(path) || ServerAddress::isAddress(path)) {
        loadTimetableReadOnly(control, path);
        return;
    }
    const QFileInfo info(path);
    if (!info.exists())
        throw CommandFailure(path, QStringLiteral("no such file"));
    if (!info.isFile() || !info.isReadable())
        throw CommandFailure(path, QStringLiteral("not a readable file"));
    importLegacy(control, path);
}

void saveNewTimetable(TavoraChartCtl &control, const QString &path, const QString &input)
{
    if (ServerAddress::isAddress(path)) {
        try {
            writeNewServerTimetable(control.mp_oModel(), clsControlTimetable(control), path);
        } catch (const ChartError &failure) {
            throw CommandFailure(QString(), failure.Description);
        }
        return;
    }
    const QFileInfo target(path);
    // canonicalFilePath is empty for a file that does not exist, so the exists check keeps two
    // missing paths from comparing equal. A link or a relative form of the input file still
    // matches.
    if (!input.isEmpty() && target.exists() && target.canonicalFilePath() == QFileInfo(input).canonicalFilePath())
        throw CommandFailure(path, QStringLiteral("the output would replace the input"));
    if (target.isDir())
        throw CommandFailure(path, QStringLiteral("is a folder"));

    // The new file is built beside the target and takes its name once it is complete.
    QTemporaryFile building(target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    // open creates a uniquely suffixed file in the target's folder, so the rename below stays on
    // one file system. The file is closed again so WriteXML can open it by name.
    if (!building.open())
        throw CommandFailure(path, QStringLiteral("cannot write in its folder: %1").arg(building.errorString()));
    building.close();
    try {
        control.WriteXML(building.fileName() + QStringLiteral("|1"));
    } catch (const ChartError &failure) {
        throw CommandFailure(path, failure.Description);
    }
    if (std::rename(QFile::encodeName(building.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw CommandFailure(path, QStringLiteral("cannot replace the file"));
    // If anything above throws, auto-removal is still on, so the partial file is deleted when
    // `building` goes out of scope. It is turned off only once the file has its final name.
    building.setAutoRemove(false);
    // QTemporaryFile creates its file for the owner only. The renamed file is widened so the group
    // and others can read it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}
