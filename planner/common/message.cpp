#include "common/message.h"

#include "common/main_timer.h"
#include "prompts/dialogs.h"

#include <QApplication>

#include <exception>
#include <new>

namespace {

constexpr long OutOfMemory = 7;

// Negative numbers (system failures) read best in hexadecimal, as the 32-bit pattern.
QString errorNumberText(long number)
{
    if (number < 0)
        return QString::number(static_cast<quint32>(number), 16).toUpper();
    return QString::number(number);
}

QMessageBox::StandardButtons reportButtons(bool informationOnly, bool retryCancel)
{
    if (informationOnly)
        return QMessageBox::Ok;
    if (retryCancel)
        return QMessageBox::Retry | QMessageBox::Cancel;
    return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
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
    const MainTimerPause pause;
    return activeDialogs().messageBox(QApplication::activeWindow(),
                                      title.isEmpty() ? ApplicationTitle() : title, prompt,
                                      buttons, icon, defaultButton);
}

ErrorInfo CurrentErrorInfo()
{
    if (!std::current_exception())
        return {};
    try {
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
