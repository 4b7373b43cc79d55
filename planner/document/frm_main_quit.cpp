#include "document/frm_main.h"

#include "common/clock.h"
#include "common/main_timer.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "common/process_state.h"
#include "config/general_options.h"
#include "config/settings.h"
#include "config/settings_keys.h"
#include "config/settings_location.h"
#include "config/window_places.h"
#include "control/tavora_chart_ctl.h"
#include "multiuser/multi_user.h"
#include "store/items.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>

namespace {

const QString UntitledName = QStringLiteral("Untitled");

} // namespace

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!Terminating() && !mayClose()) {
        event->ignore();
        return;
    }
    Unload();
    event->accept();
}

bool frmMain::mayClose()
{
    const MainTimerPause pause;
    if (!m_restarting && m_options.ConfirmQuit() &&
        ShowMessage(QStringLiteral("Do you want to quit the timetable?"),
                    QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Question) != QMessageBox::Yes)
        return false;
    if (!AskSave() &&
        ShowMessage(QStringLiteral("Timetable was not saved! Quit anyway?"),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, {},
                    QMessageBox::No) != QMessageBox::Yes)
        return false;
    return true;
}

void frmMain::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_timer.stop();
    setMainTimer(nullptr);
    emit unloading();
    m_items->RemoveMessenger(*this);
    StoreWindowPlace(m_iniFile, *this, QLatin1String(WindowKeys::Main));
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible())
            window->close();
    }
    disconnect(&m_multiUser, nullptr, this, nullptr);
    m_multiUser.Terminate();
}

void frmMain::EmergencyStop()
{
    setTerminating(true);
    const QString rescue = m_dirty ? WriteRescueCopy() : QString();
    m_dirty = false;
    m_timer.stop();
    close();
    QString message = QStringLiteral("Terminating!");
    if (!rescue.isEmpty())
        message += QLatin1Char('\n') +
                   FillPlaceholders(QStringLiteral("The unsaved changes were kept in '%s'."),
                                    {rescue});
    ShowMessage(message, QMessageBox::Ok, QMessageBox::Critical);
}

void frmMain::TerminationRequested()
{
    if (Terminating() || m_unloaded)
        return;
    if (m_dirty) {
        // No questions now: a failed save falls back to the rescue copy.
        const bool saved = m_options.SaveAuto() && !m_currentFile.isEmpty() &&
                           m_multiUser.TransactionActive() && DoSave(false);
        if (!saved)
            WriteRescueCopy();
    }
    setTerminating(true);
    m_dirty = false;
    close();
    QCoreApplication::quit();
}

QString frmMain::WriteRescueCopy()
{
    const QString name =
        m_currentFile.isEmpty() ? UntitledName : QFileInfo(m_currentFile).completeBaseName();
    const QString path = DocumentsFolder() + name + QStringLiteral(" rescue ") +
                         Now().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss")) +
                         QStringLiteral(".rcd");
    try {
        m_settings->WriteData();
        m_chart->setErrorReports(RE_RAISE);
        m_chart->WriteXML(path + QStringLiteral("|1"));
        m_chart->setErrorReports(RE_RAISEEVENT);
        return path;
    } catch (...) {
        m_chart->setErrorReports(RE_RAISEEVENT);
        return {};
    }
}
