/*
 * Hands a failure to the host in the way `errorReports` selects: a message box, a thrown
 * ChartError or an event callback, and does nothing for any other value.
 */
#include "model/chart_error.h"

#include "model/chart_types.h"

namespace {
constexpr long OwnNumbersStart = 50000;
}

void reportChartError(int errorReports, long number, const QString &description,
                      const QString &source,
                      const std::function<void(long, const QString &, const QString &)> &raiseEvent,
                      const std::function<void(const QString &, const QString &)> &showMessage)
{
    switch (errorReports) {
    case RE_MSGBOX:
        showMessage(source, QString::number(number) + QStringLiteral(": ") + description);
        return;
    case RE_RAISE:
        // The library's own failures travel with a help context instead of a source.
        if (number > OwnNumbersStart)
            throw ChartError(number, description, QString(), number - OwnNumbersStart);
        throw ChartError(number, description, source);
    case RE_RAISEEVENT:
        raiseEvent(number, description, source);
        return;
    default:
        return;
    }
}
