#include "editing/task_rule.h"

#include "timescale/date_time.h"
#include "timescale/local_time.h"

#include <QStringList>

namespace {

// A line of a text split at line feeds keeps the carriage return of a "\r\n" break.
QString withoutCarriageReturn(const QString &line)
{
    return line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
}

} // namespace

QString TaskTextWith(const QString &text, const QString &task)
{
    return text.isEmpty() ? task : text + QLatin1Char('\n') + task;
}

QString TaskTextWithout(const QString &text, const QString &task)
{
    QStringList kept;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (withoutCarriageReturn(line) != task)
            kept << line;
    }
    QString result = kept.join(QLatin1Char('\n'));
    // The last line went: the break before it goes with it.
    if (result.endsWith(QLatin1Char('\r')) && !text.endsWith(QLatin1Char('\r')))
        result.chop(1);
    return result;
}

std::optional<DateTime> EndAfterTaskCheck(DateTime start, DateTime end, long minutes, bool checked)
{
    if (minutes <= 0)
        return std::nullopt;
    // The task's minutes really pass: across a change of the clock the end reads an hour more or
    // less. Whole seconds, so that a task checked and unchecked again lands where it began.
    const DateTime moved = AddElapsedMinutes(end, checked ? minutes : -minutes);
    if (toSerialSeconds(moved) <= toSerialSeconds(start))
        return std::nullopt;
    return moved;
}
