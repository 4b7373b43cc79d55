/*
 * Turns command-line inputs into chart data and dates. loadTimetableReadOnly reads either a
 * database server address or a local file into the chart through a clsControlTimetable target, and
 * dateArgument and dateTimeArgument parse option text into UTC DateTime values. Every failure
 * leaves as CommandFailure: a ChartError's description is passed on, and the path or option is
 * named.
 */
#include "command_line/timetable_input.h"

#include "command_line/command_line.h"
#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "model/chart_error.h"
#include "persist/server_address.h"
#include "persist/server_timetable.h"
#include "persist/timetable_reader.h"
#include "timescale/date_time.h"

#include <QFileInfo>

void loadTimetableReadOnly(TavoraChartCtl &control, const QString &path, const std::optional<ItemSpan> &span)
{
    // An address goes to the server reader before any file check, so it never has to exist as a
    // path; its CommandFailure carries an empty name because the server's description already
    // names the address.
    if (ServerAddress::isAddress(path)) {
        // Server failures name the address themselves.
        try {
            clsControlTimetable target(control);
            readServerTimetable(control.mp_oModel(), target, path);
        } catch (const ChartError &failure) {
            throw CommandFailure(QString(), failure.Description);
        }
        return;
    }
    const QFileInfo info(path);
    // Existence is tested first so that a missing path reads "no such file"; a folder or
    // unreadable file fails on the next test, before the reader opens anything.
    if (!info.exists())
        throw CommandFailure(path, QStringLiteral("no such file"));
    if (!info.isFile() || !info.isReadable())
        throw CommandFailure(path, QStringLiteral("not a readable file"));
    try {
        clsControlTimetable target(control);
        // The span goes straight to the reader; when the caller gives none it is std::nullopt.
        readTimetable(control.mp_oModel(), target, path, TimetableAccess::LeaveFileAsItIs, span);
    } catch (const ChartError &failure) {
        throw CommandFailure(path, failure.Description);
    }
}

namespace {

// Being [[noreturn]], callers need no return after it; for example "--start expects "YYYY-MM-DD
// hh:mm", not '2026-3-2'".
[[noreturn]] void badDate(const QString &option, const QString &text, const QString &format)
{
    throw CommandFailure(QStringLiteral("--") + option,
                         QStringLiteral("expects %1, not '%2'").arg(format, text));
}

} // namespace

// Date and time are read apart: a local clock's daylight-saving gap must not make a date invalid.
DateTime dateArgument(const QString &option, const QString &text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        badDate(option, text, QStringLiteral("YYYY-MM-DD"));
    // Midnight is built at UTC, so no local time rule can move or invalidate it.
    return fromQDateTime(QDateTime(date, QTime(0, 0), Qt::UTC));
}

DateTime dateTimeArgument(const QString &option, const QString &text)
{
    // Exactly one space must part date from time: "2026-03-02 08:30" gives two parts, while
    // "2026-03-02T08:30" gives one and two spaces give three, and both fail below.
    const QStringList parts = text.split(QLatin1Char(' '));
    const QDate date = parts.size() == 2 ? QDate::fromString(parts[0], QStringLiteral("yyyy-MM-dd"))
                                         : QDate();
    const QTime time = parts.size() == 2 ? QTime::fromString(parts[1], QStringLiteral("hh:mm"))
                                         : QTime();
    if (!date.isValid() || !time.isValid())
        badDate(option, text, QStringLiteral("\"YYYY-MM-DD hh:mm\""));
    return fromQDateTime(QDateTime(date, time, Qt::UTC));
}
