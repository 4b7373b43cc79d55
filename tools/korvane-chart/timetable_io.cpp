#include "korvane-chart/timetable_io.h"

#include "command_line/command_line.h"
#include "command_line/output_file.h"
#include "command_line/timetable_input.h"
#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "persist/server_address.h"
#include "persist/server_timetable.h"
#include "prompts/dialogs.h"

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
    const QString problem = !reported.isEmpty() ? reported : dialogs.lastMessage;
    throw CommandFailure(path, problem.isEmpty() ? QStringLiteral("the import stopped part-way") : problem);
}

} // namespace

void loadTimetable(TavoraChartCtl &control, const QString &path)
{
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
    OutputFile output(path, input.isEmpty() ? QStringList() : QStringList{input});
    try {
        control.WriteXML(output.buildingPath() + QStringLiteral("|1"));
    } catch (const ChartError &failure) {
        throw CommandFailure(path, failure.Description);
    }
    output.commit();
}
