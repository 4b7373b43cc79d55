/*
 * Builds the planner's message boxes and error reports on top of the installed dialog interface.
 * ShowMessage is the one path to a box: it chooses the title, then hands the box either to the
 * log-writing dialogs when the process is unattended, or to the active dialogs with the main timer
 * paused. ReportException turns the exception being handled into an ErrorInfo, formats it with
 * ExceptionReportText and shows it with the buttons its two flags choose. AnswerUnattended swaps
 * the log-writing dialogs in and out and remembers the ones it replaced.
 */
#include "common/message.h"

#include "common/main_timer.h"
#include "common/process_state.h"
#include "prompts/dialogs.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <new>

namespace {

constexpr long OutOfMemory = 7;

// Negative numbers (system failures) read best in hexadecimal, as the 32-bit pattern.
QString errorNumberText(long number)
{
    // The cast keeps the bit pattern, so -1 shows as FFFFFFFF; zero and positive numbers stay
    // decimal.
    if (number < 0)
        return QString::number(static_cast<quint32>(number), 16).toUpper();
    return QString::number(number);
}

QMessageBox::StandardButtons reportButtons(bool informationOnly, bool retryCancel)
{
    // Information only wins: with both flags set, the box still has just OK.
    if (informationOnly)
        return QMessageBox::Ok;
    if (retryCancel)
        return QMessageBox::Retry | QMessageBox::Cancel;
    return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
}

// One line per message, so that a log reader sees each whole.
void logUnanswered(const QString &title, const QString &prompt)
{
    QString line = title + QStringLiteral(": ") + prompt;
    // Line feeds become spaces so each message stays on one log line; the flush pushes the line
    // out at once.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = line.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

// The dialogs nobody answers.
class UnattendedDialogs final : public SilentDialogs
{
public:
    // Only message boxes are answered here, and always with UnattendedAnswer's cautious choice;
    // the caller's default button is not used.
    QMessageBox::StandardButton messageBox(QWidget *, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons, QMessageBox::Icon,
                                           QMessageBox::StandardButton) override
    {
        logUnanswered(title, text);
        return UnattendedAnswer(buttons);
    }
};

// One instance for the process, so AnswerUnattended can tell by its address whether it is the
// installed one.
UnattendedDialogs &unattendedDialogs()
{
    static UnattendedDialogs dialogs;
    return dialogs;
}

} // namespace

QString ApplicationTitle()
{
    return QStringLiteral("Korvane Timetable");
}

QString VersionText()
{
    return QCoreApplication::applicationVersion();
}

QMessageBox::StandardButton ShowMessage(const QString &prompt, QMessageBox::StandardButtons buttons,
                                        QMessageBox::Icon icon, const QString &title,
                                        QMessageBox::StandardButton defaultButton)
{
    const QString shownTitle = title.isEmpty() ? ApplicationTitle() : title;
    // The unattended path returns as soon as the text is logged, without pausing the timer.
    if (Unattended())
        return unattendedDialogs().messageBox(nullptr, shownTitle, prompt, buttons, icon, defaultButton);
    // Declared before the call so the timer stays stopped until the box has returned; the
    // destructor restarts it only if it was running.
    const MainTimerPause pause;
    return activeDialogs().messageBox(QApplication::activeWindow(), shownTitle, prompt, buttons,
                                      icon, defaultButton);
}

QMessageBox::StandardButton UnattendedAnswer(QMessageBox::StandardButtons buttons)
{
    // The order decides: Abort, Retry and Ignore give Abort; Yes and No give No; Yes alone gives
    // NoButton.
    for (const QMessageBox::StandardButton cautious :
         {QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::No, QMessageBox::Ok}) {
        if (buttons.testFlag(cautious))
            return cautious;
    }
    return QMessageBox::NoButton;
}

void AnswerUnattended(bool unattended)
{
    // Holds the dialogs in place before the switch. A second call with true finds the unattended
    // ones already installed and leaves this untouched, so switching back restores the first ones.
    static iDialogs *attended = nullptr;
    if (unattended && &activeDialogs() != &unattendedDialogs()) {
        attended = &activeDialogs();
        installDialogs(&unattendedDialogs());
    } else if (!unattended && &activeDialogs() == &unattendedDialogs()) {
        installDialogs(attended);
    }
}

ErrorInfo CurrentErrorInfo()
{
    // Outside a catch block there is nothing to rethrow, so an empty ErrorInfo (number 0) comes
    // back.
    if (!std::current_exception())
        return {};
    try {
        // Rethrowing lets the catch clauses below sort the current exception by type, the most
        // specific first.
        throw;
    } catch (const ChartError &e) {
        return {e.Number, 0, e.Description, e.Source};
    } catch (const std::bad_alloc &) {
        return {OutOfMemory, 0, QStringLiteral("Out of memory"), {}};
    } catch (const std::exception &e) {
        return {ChartErrorNumber::Unexpected, 0, QString::fromLocal8Bit(e.what()), {}};
    } catch (...) {
        return {ChartErrorNumber::Unexpected, 0, {}, {}};
    }
}

QString ExceptionReportText(const ErrorInfo &error, const QString &sourceName)
{
    QString text = QStringLiteral("Exception Report:  ") + errorNumberText(error.number);
    if (error.line != 0)
        text += QLatin1Char(' ') + QString::number(error.line);
    text += QStringLiteral("  (") + sourceName + QStringLiteral(")\n\n");
    // Description and source lines appear only when they are set; the title and version always
    // close the report.
    if (!error.description.isEmpty())
        text += QStringLiteral("\nDescription: ") + error.description;
    if (!error.source.isEmpty())
        text += QStringLiteral("\nSource:") + error.source;
    return text + QStringLiteral("\n\n") + ApplicationTitle() + QLatin1Char(' ') + VersionText();
}

QMessageBox::StandardButton ReportException(const ErrorInfo &error, const QString &sourceName,
                                            bool informationOnly, bool retryCancel)
{
    return ShowMessage(ExceptionReportText(error, sourceName),
                       reportButtons(informationOnly, retryCancel), QMessageBox::Critical);
}

QMessageBox::StandardButton ReportException(const QString &sourceName, bool informationOnly,
                                            bool retryCancel)
{
    return ReportException(CurrentErrorInfo(), sourceName, informationOnly, retryCancel);
}
