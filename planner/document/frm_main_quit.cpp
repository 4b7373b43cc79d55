#include "document/frm_main.h"

#include "common/clock.h"
#include "common/main_timer.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "common/process_state.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings.h"
#include "config/settings_keys.h"
#include "config/settings_location.h"
#include "config/window_places.h"
#include "control/tavora_chart_ctl.h"
#include "multiuser/multi_user.h"
#include "persist/server_address.h"
#include "store/items.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>

#include <unistd.h>

namespace {

const QString UntitledName = QStringLiteral("Untitled");

// Gives the finished file `building` the first free name of "BASE.rcd", "BASE (2).rcd", ... A
// hard link is made only where no file is, so a name another process took meanwhile is skipped,
// never replaced (a folder without hard links gets the first name that does not exist). The
// name given, or empty.
QString claimFreeName(const QString &building, const QString &base)
{
    const QByteArray from = QFile::encodeName(building);
    for (int number = 1; number < 1000; ++number) {
        const QString candidate =
            base + (number == 1 ? QString() : QStringLiteral(" (%1)").arg(number)) +
            QStringLiteral(".rcd");
        const QByteArray to = QFile::encodeName(candidate);
        if (::link(from.constData(), to.constData()) == 0)
            return candidate;
        if (errno == EEXIST)
            continue;
        if (QFileInfo::exists(candidate))
            continue;
        return std::rename(from.constData(), to.constData()) == 0 ? candidate : QString();
    }
    return {};
}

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
    QString message = QStringLiteral("Terminating!");
    if (m_dirty)
        message += QLatin1Char('\n') + keepInRescueCopy();
    m_dirty = false;
    m_timer.stop();
    close();
    ShowMessage(message, QMessageBox::Ok, QMessageBox::Critical);
}

void frmMain::TerminationRequested()
{
    if (Terminating() || m_unloaded)
        return;
    // Nobody is there to answer: from here on every question goes to the log with its safe
    // answer, and a settings file that is busy is tried once instead of waited for.
    setUnattended(true);
    m_iniFile.setRetryPolicy(IniRetryPolicy{1, std::chrono::milliseconds(0)});
    if (m_dirty) {
        // A failed or refused save falls back to the rescue copy; the log says where it went.
        const bool saved = m_options.SaveAuto() && !m_currentFile.isEmpty() &&
                           m_multiUser.TransactionActive() && DoSave(false);
        if (!saved && m_dirty)
            ShowMessage(keepInRescueCopy(), QMessageBox::Ok, QMessageBox::Critical);
    }
    setTerminating(true);
    m_dirty = false;
    close();
    QCoreApplication::quit();
}

bool frmMain::EditLockLost()
{
    if (!m_multiUser.EditLockLost())
        return false;
    if (Terminating())
        return true; // the lock file could not be reached: the emergency stop has done the rest
    QString message = FillPlaceholders(
        QStringLiteral("Another planner has taken the edit lock of '%s': nothing more is saved "
                       "into it from here."),
        {m_currentFile});
    // The copy is written while edit mode still holds off a reload of the file, which the
    // events processed during the write could otherwise start under it.
    if (m_dirty)
        message += QLatin1Char('\n') + keepInRescueCopy();
    m_multiUser.ForgetEditLock();
    ShowMessage(message, QMessageBox::Ok, QMessageBox::Critical);
    RefreshState();
    return true;
}

QString frmMain::keepInRescueCopy()
{
    const QString rescue = WriteRescueCopy();
    if (rescue.isEmpty())
        return QStringLiteral("The unsaved changes could not be kept!");
    // The changes are safe in the copy; the chart no longer stands for the file.
    m_dirty = false;
    return FillPlaceholders(QStringLiteral("The unsaved changes were kept in '%s'."), {rescue});
}

QString frmMain::WriteRescueCopy()
{
    // A timetable on a server is named by its timetable; its address holds no good file name.
    const QString name = m_currentFile.isEmpty()                      ? UntitledName
                         : ServerAddress::isAddress(m_currentFile) ? ServerAddress::parse(m_currentFile).timetable
                                                                   : QFileInfo(m_currentFile).completeBaseName();
    const QString base = DocumentsFolder() + name + QStringLiteral(" rescue ") +
                         Now().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    // Written under a name nobody else uses, then given the first free name of the copies: two
    // copies in one second (a lost lock, then the end of the session; two planners ended
    // together) each keep their own file.
    const QString building =
        base + QStringLiteral(" ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        m_settings->WriteData();
        m_chart->setErrorReports(RE_RAISE);
        m_chart->WriteXML(building + QStringLiteral("|1"));
        m_chart->setErrorReports(RE_RAISEEVENT);
    } catch (...) {
        m_chart->setErrorReports(RE_RAISEEVENT);
        QFile::remove(building);
        return {};
    }
    const QString rescue = claimFreeName(building, base);
    QFile::remove(building);
    return rescue;
}
