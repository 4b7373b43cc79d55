/*
 * Reads a timetable for a headless command and returns the problem as one line instead of
 * throwing. The path is checked first. A ".ars" path goes through the chart's own import, with its
 * error signal and message boxes recorded. Any other file goes through readTimetable, told to
 * leave the file as it is.
 */
#include "timetable_input/timetable_input.h"

#include "control/dialogs.h"
#include "control/tavora_chart_ctl.h"
#include "persist/timetable_reader.h"

#include <QFileInfo>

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
QString importLegacy(TavoraChartCtl &control, const QString &path)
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
        return failure.Description;
    }
    if (complete)
        return {};
    // An error-signal description is preferred to a message box text. A generic line covers an
    // import that stopped with neither, so an incomplete import never returns the empty text that
    // means success.
    const QString problem = !reported.isEmpty() ? reported : dialogs.lastMessage;
    return problem.isEmpty() ? QStringLiteral("the import stopped part-way") : problem;
}

} // namespace

QString readTimetableForCommand(TavoraChartCtl &control, const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("not a readable file");
    if (isLegacy(path))
        return importLegacy(control, path);
    try {
        // A ChartError from the reader becomes the returned line. No other exception is caught
        // here.
        readTimetable(control, path, TimetableAccess::LeaveFileAsItIs);
    } catch (const ChartError &failure) {
        return failure.Description;
    }
    return {};
}
