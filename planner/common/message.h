#pragma once

#include "model/chart_error.h"

#include <QMessageBox>
#include <QString>

// The title of every planner message box unless a caller gives its own.
[[nodiscard]] QString ApplicationTitle();

// The program's major, minor and revision numbers joined by full stops (the application version
// set at start-up).
[[nodiscard]] QString VersionText();

// The planner's message box. It goes through the dialog interface and pauses the main window's
// timer while it is open. An empty title gives the application title. While the program ends
// unattended the box is not shown: its text goes to the log (standard error) and the result is
// its safe answer (UnattendedAnswer).
QMessageBox::StandardButton ShowMessage(const QString &prompt,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::Icon icon = QMessageBox::NoIcon,
                                        const QString &title = {},
                                        QMessageBox::StandardButton defaultButton =
                                            QMessageBox::NoButton);

// The answer nobody gave: the most cautious button offered (Cancel, Abort, No, OK in that
// order, whatever the default), so that no routine repeats a step or goes on with a change.
[[nodiscard]] QMessageBox::StandardButton UnattendedAnswer(QMessageBox::StandardButtons buttons);

// Puts in the dialogs for a program that ends unattended, or takes them out again: every box,
// the chart library's own included, goes to the log with its safe answer, every other dialog is
// cancelled. setUnattended calls it.
void AnswerUnattended(bool unattended);

// What the error report shows of a failure. A line of 0 means the failing line is unknown.
struct ErrorInfo {
    long number = 0;
    int line = 0;
    QString description;
    QString source;
};

// The failure being handled: call inside a catch block. ChartError keeps its number, description
// and source; any other exception is reported as an unexpected error with its message.
[[nodiscard]] ErrorInfo CurrentErrorInfo();

// The text of the error report for a failure met by the routine `sourceName`.
[[nodiscard]] QString ExceptionReportText(const ErrorInfo &error, const QString &sourceName);

// The planner's error report. Information only: an OK button. Otherwise Abort/Retry/Ignore, or
// Retry/Cancel when `retryCancel` is set. Returns the button chosen; callers treat Retry as
// "repeat the step", Ignore (and OK) as "go on", anything else as "leave the routine".
QMessageBox::StandardButton ReportException(const ErrorInfo &error, const QString &sourceName,
                                            bool informationOnly = false,
                                            bool retryCancel = false);

// The same for the failure being handled; call inside a catch block.
QMessageBox::StandardButton ReportException(const QString &sourceName,
                                            bool informationOnly = false,
                                            bool retryCancel = false);

// Runs `body` and lets its failures travel on to the caller with `routine` ("Sub:clsItems:
// ItemToArray") appended to their source after a comma, so the report shows the chain of callers.
template <typename Body>
auto PassErrorsOn(const QString &routine, Body &&body) -> decltype(body())
{
    try {
        return body();
    } catch (ChartError &e) {
        e.Source += QLatin1Char(',') + routine;
        throw;
    } catch (...) {
        const ErrorInfo error = CurrentErrorInfo();
        throw ChartError(error.number, error.description, QLatin1Char(',') + routine);
    }
}
