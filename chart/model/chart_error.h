#pragma once

#include "korvane_gantt_export.h"

#include <QString>

#include <exception>
#include <functional>

// A failure travelling to the caller: the library's own validation failures (numbers from 50000
// up) and the failures of platform facilities keep their number and description.
class KORVANE_GANTT_EXPORT ChartError : public std::exception
{
public:
    ChartError(long number, QString description, QString source = {}, long helpContext = 0)
        : Number(number), Description(std::move(description)), Source(std::move(source)),
          HelpContext(helpContext), m_what(QString::number(number).toUtf8() + ": " + Description.toUtf8())
    {
    }

    [[nodiscard]] const char *what() const noexcept override { return m_what.constData(); }

    long Number;
    QString Description;
    QString Source;
    long HelpContext;
    QString HelpFile;

private:
    QByteArray m_what;
};

// Stable numbers of platform failures that the library reports under its own sources.
namespace ChartErrorNumber {
constexpr long Overflow = 6;
constexpr long TypeMismatch = 13;
constexpr long DuplicateKey = 457;
constexpr long Unexpected = 51;
} // namespace ChartErrorNumber

// The four ways of telling the host about a failure. `raiseEvent` is called for RE_RAISEEVENT;
// `showMessage` shows a modal box with an OK button (title, text). RE_RAISE throws ChartError.
KORVANE_GANTT_EXPORT void reportChartError(int errorReports, long number, const QString &description,
                      const QString &source,
                      const std::function<void(long, const QString &, const QString &)> &raiseEvent,
                      const std::function<void(const QString &, const QString &)> &showMessage);

// Runs `body`; any failure inside it is handed to `report` under `source` and the result is the
// empty value of its type. With raised errors `report` throws, so the failure leaves the trap.
template <typename Report, typename Body>
auto trapChartErrors(Report &&report, const QString &source, Body &&body) -> decltype(body())
{
    using Result = decltype(body());
    try {
        return body();
    } catch (const ChartError &e) {
        report(e.Number, e.Description, source);
    } catch (const std::exception &e) {
        report(ChartErrorNumber::Unexpected, QString::fromLocal8Bit(e.what()), source);
    }
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}
