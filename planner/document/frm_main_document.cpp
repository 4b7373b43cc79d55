#include "document/frm_main.h"

#include "common/clock.h"
#include "common/main_timer.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "common/process_state.h"
#include "config/general_options.h"
#include "config/settings.h"
#include "config/style_editors.h"
#include "control/tavora_chart_ctl.h"
#include "document/command_line.h"
#include "document/daily_backup.h"
#include "document/default_content.h"
#include "document/launcher.h"
#include "document/wait_cursor.h"
#include "model/rows.h"
#include "multiuser/multi_user.h"
#include "prompts/dialogs.h"
#include "store/items.h"
#include "timescale/date_time.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {

const QString LoadTitle = QStringLiteral("Load a timetable");
const QString ImportTitle = QStringLiteral("Import a timetable");
const QString SaveTitle = QStringLiteral("Save this timetable");
const QString TimetableFilter = QStringLiteral("Timetable files (*.rcd);;All files(*.*)");
const QString LegacyFilter = QStringLiteral("Timetable files (*.ars);;All files(*.*)");
const QString LegacySuffix = QStringLiteral(".ars");
const QString DemoMark = QStringLiteral("korvane-demo");
const QString NewFileArgument = QStringLiteral("/NewFile");

const QString LoadSource = QStringLiteral("Sub:Main:Loadfile");
const QString SaveSource = QStringLiteral("Function:Main:DoSave");

// Holds a flag for the length of a scope and puts back what it was.
class FlagScope
{
public:
    explicit FlagScope(bool &flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};

// The chart reports its own failures in a message box while a file is read, raises them while
// one is written, and sends them as events otherwise.
class ErrorReportsScope
{
public:
    ErrorReportsScope(TavoraChartCtl &chart, E_REPORTERRORS mode) : m_chart(chart)
    {
        m_chart.setErrorReports(mode);
    }
    ~ErrorReportsScope() { m_chart.setErrorReports(RE_RAISEEVENT); }
    ErrorReportsScope(const ErrorReportsScope &) = delete;
    ErrorReportsScope &operator=(const ErrorReportsScope &) = delete;

private:
    TavoraChartCtl &m_chart;
};

// "plan.ars" is saved as "plan.rcd" beside it.
QString importTarget(const QString &importPath)
{
    return importPath.left(importPath.size() - 3) + QStringLiteral("rcd");
}

} // namespace

void frmMain::setDirty(bool value)
{
    if (value && !m_multiUser.TransactionActive())
        return;
    m_dirty = value;
}

bool frmMain::SetDirty()
{
    if (!m_multiUser.TransactionActive())
        return false;
    m_dirty = true;
    return true;
}

void frmMain::setCurrentFile(const QString &path)
{
    m_currentFile = path;
    statusPanel(FilePanel)->setText(path);
}

bool frmMain::isCurrentFile(const QString &path) const
{
    if (m_currentFile.isEmpty())
        return false;
    const QFileInfo target(path);
    const QFileInfo current(m_currentFile);
    if (target.exists() && current.exists())
        return target.canonicalFilePath() == current.canonicalFilePath();
    return target.absoluteFilePath() == current.absoluteFilePath();
}

void frmMain::FirstActivation()
{
    m_items->AddMessenger(*this);
    RefreshRecentFiles({});
    m_chart->setErrorReports(RE_RAISEEVENT);

    const StartRequest request = InterpretCommandLine(CommandLine());
    switch (request.kind) {
    case StartRequest::NewTimetable:
        StartNewTimetable();
        break;
    case StartRequest::LoadFile: {
        bool import = false;
        Loadfile(request.path, import);
        break;
    }
    case StartRequest::Nothing:
        if (m_options.UseMostRecent() && m_fileActions.recent[0]->isVisible())
            RecentFileCommand(1);
        break;
    }
    if (m_chart->Rows()->Count() > 0)
        m_chart->setSelectedRowIndex(1);
    RefreshState();
}

void frmMain::StartNewTimetable()
{
    AddDefaultResource(*m_chart);
    MoveToTimePount(fromQDateTime(Now()));
    m_multiUser.TransactionBeginn();
    m_items->ReadItems();
    RefreshState();
}

void frmMain::Loadfile(const QString &pathIn, bool &import)
{
    // An open style editor holds styles of the chart a load replaces.
    m_styleEditors->CloseAll();
    QString path = pathIn;
    if (path.isEmpty()) {
        path = import ? activeDialogs().openFileName(this, ImportTitle, {}, LegacyFilter)
                      : activeDialogs().openFileName(this, LoadTitle, {}, TimetableFilter);
        if (path.isEmpty())
            return;
    }
    path.remove(QLatin1Char('"'));
    if (!QFileInfo(path).isFile()) {
        ShowMessage(FillPlaceholders(QStringLiteral("File '%s' not found!"), {path}),
                    QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    if (path.toLower().endsWith(LegacySuffix))
        import = true;
    CloseStyleEditors();

    // The refreshes inside the load (the clean-up's among them) must never read the previous
    // file again over the one just read.
    const FlagScope suppressReload(m_reloadSuppressed);
    const WaitCursor wait;
    try {
        // A template lives in the program's folder: no backup goes there.
        if (!m_templateMode)
            DailyBackup(path, m_options.BackupDays(), Today());

        statusPanel(FilePanel)->setText(QStringLiteral("Loading..."));
        bool complete = false;
        try {
            const ErrorReportsScope reports(*m_chart, RE_MSGBOX);
            complete = m_chart->ReadXML(path);
        } catch (...) {
            statusPanel(FilePanel)->setText(m_currentFile);
            if (import)
                restoreAfterFailedImport();
            throw;
        }
        statusPanel(FilePanel)->clear();
        if (!complete) {
            // The chart has reported why; nothing is written for an import cut short.
            restoreAfterFailedImport();
            return;
        }
        m_settings->ReadData();

        bool untitledImport = false;
        if (m_templateMode) {
            setCurrentFile({});
        } else if (import) {
            untitledImport = !saveImport(path);
        } else {
            setCurrentFile(path);
            RefreshRecentFiles(path);
            if (!path.toLower().contains(DemoMark)) {
                MoveToTimePount(fromQDateTime(Now()));
                AutoDelOldItems();
            }
        }

        m_multiUser.setFilename(m_currentFile);
        if (Terminating())
            return;
        if (untitledImport) {
            // Kept in edit mode and marked changed, so that it can be saved under a new name and
            // quitting asks first.
            m_multiUser.TransactionBeginn();
            setDirty(true);
        }
        if (!m_items->ReadItems()) {
            close();
            return;
        }
        emit documentLoaded();
        RefreshState();
        if (import)
            RefreshState();
    } catch (...) {
        ReportException(LoadSource, true);
    }
}

bool frmMain::saveImport(const QString &importPath)
{
    // Until it is saved the import belongs to no file: a save must never go into the file that
    // was open before.
    setCurrentFile({});
    m_dirty = false;
    const QString target = importTarget(importPath);
    if (QFileInfo::exists(target) &&
        ShowMessage(FillPlaceholders(QStringLiteral("The file '%s' exists already. Replace it "
                                                    "with the imported timetable?"),
                                     {target}),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, {},
                    QMessageBox::No) != QMessageBox::Yes)
        return false;
    return saveTo(target);
}

void frmMain::restoreAfterFailedImport()
{
    try {
        if (m_currentFile.isEmpty()) {
            resetToDefaultContent();
        } else {
            const ErrorReportsScope reports(*m_chart, RE_MSGBOX);
            if (!m_chart->ReadXML(m_currentFile))
                resetToDefaultContent();
        }
        m_settings->ReadData();
        m_items->ReadItems();
    } catch (...) {
        ReportException(LoadSource, true);
    }
}

void frmMain::resetToDefaultContent()
{
    CloseStyleEditors();
    m_chart->Clear();
    FillDefaultContent(*m_chart);
    m_chart->Redraw();
}

bool frmMain::DoSave(bool saveAs)
{
    QString target;
    if (!m_currentFile.isEmpty() && !saveAs) {
        target = m_currentFile;
    } else {
        target = ChooseSaveFileName(this, SaveTitle, m_currentFile, TimetableFilter);
        if (target.isEmpty())
            return false;
    }
    return saveTo(target);
}

bool frmMain::saveTo(const QString &target)
{
    const bool sameFile = isCurrentFile(target);
    // The open file may only be written by the holder of the edit lock.
    if (sameFile && !m_multiUser.TransactionActive()) {
        ShowMessage(QStringLiteral("The timetable is not in edit mode and cannot be saved now!") +
                        QLatin1Char('\n') + QStringLiteral("Timetable was not saved!"),
                    QMessageBox::Ok, QMessageBox::Critical, windowTitle());
        return false;
    }
    // Before writing: what the editors' notification changes is saved with the rest.
    CloseStyleEditors();
    const WaitCursor wait;
    try {
        m_settings->WriteData();
        try {
            const ErrorReportsScope reports(*m_chart, RE_RAISE);
            if (sameFile) {
                m_chart->WriteXML(target);
            } else {
                if (QFileInfo::exists(target))
                    QFile::remove(target);
                if (QFileInfo::exists(target))
                    throw ChartError(ChartErrorNumber::Unexpected,
                                     QStringLiteral("Cannot delet existing file!"));
                m_chart->WriteXML(target + QStringLiteral("|1"));
            }
        } catch (...) {
            const ErrorInfo error = CurrentErrorInfo();
            ShowMessage(QStringLiteral("Error ") + error.description + QLatin1Char('\n') +
                            QStringLiteral("Timetable was not saved!"),
                        QMessageBox::Ok, QMessageBox::Critical, windowTitle());
            return false;
        }
        setCurrentFile(target);
        m_multiUser.setFilename(target); // ends edit mode
        m_dirty = false;
        RefreshRecentFiles(target);
        m_multiUser.WriteSaveStamp();
        RefreshState();
        return true;
    } catch (...) {
        ReportException(SaveSource, true);
        return false;
    }
}

bool frmMain::AskSave()
{
    const MainTimerPause pause;
    if (!m_dirty)
        return true;
    if (m_options.SaveAuto())
        return DoSave(false);
    switch (ShowMessage(QStringLiteral("Save changes?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                        QMessageBox::Question)) {
    case QMessageBox::Yes:
        return DoSave(false);
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void frmMain::UndoChanges()
{
    m_styleEditors->CloseAll();
    if (!m_dirty) {
        CloseStyleEditors();
        m_multiUser.TransactionCancel();
        RefreshState();
        return;
    }
    if (m_options.ConfirmUndo() &&
        ShowMessage(QStringLiteral("Discard all changes?"), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Question, {}, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_dirty = false;
    CloseStyleEditors();
    m_multiUser.TransactionCancel();
    const MainTimerPause pause;
    if (m_currentFile.isEmpty()) {
        Restart(NewFileArgument);
        return;
    }
    bool import = false;
    Loadfile(m_currentFile, import);
}

void frmMain::Restart(const QString &argument)
{
    m_restarting = true;
    m_timer.stop();
    if (!close()) {
        m_restarting = false;
        return;
    }
    activeLauncher().startDetached(QCoreApplication::applicationFilePath(),
                                   RestartArguments(argument));
}
