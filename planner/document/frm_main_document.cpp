#include "document/frm_main.h"

#include "common/clock.h"
#include "common/flag_scope.h"
#include "common/main_timer.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "common/process_state.h"
#include "config/general_options.h"
#include "config/settings.h"
#include "config/style_editors.h"
#include "control/control_timetable.h"
#include "control/tavora_chart_ctl.h"
#include "document/command_line.h"
#include "document/daily_backup.h"
#include "document/default_content.h"
#include "document/detail_panel.h"
#include "document/launcher.h"
#include "document/wait_cursor.h"
#include "model/rows.h"
#include "multiuser/multi_user.h"
#include "multiuser/server_sharing.h"
#include "persist/server_address.h"
#include "persist/server_timetable.h"
#include "prompts/dialogs.h"
#include "store/items.h"
#include "timescale/date_time.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <cstdio>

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

const QString ReplacedQuestion = QStringLiteral(
    "The file '%s' is no longer the timetable that was loaded: it was deleted or replaced "
    "since. Write the whole timetable into it?");
// A complete timetable is written under this name beside its target first.
const QString PartialSuffix = QStringLiteral(".SAVE-PARTIAL");
const QString JournalSuffix = QStringLiteral("-journal");

void removeDatabase(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + JournalSuffix);
}

// Writes the whole timetable into a new file beside `target` and renames it over the target
// only once it is complete: a full disk or any other failure leaves the old file as it was.
void writeWholeTimetable(TavoraChartCtl &chart, const QString &target)
{
    const QString partial = target + PartialSuffix;
    removeDatabase(partial); // left by a save cut short
    try {
        chart.WriteXML(partial + QStringLiteral("|1"));
        if (::rename(QFile::encodeName(partial).constData(),
                     QFile::encodeName(target).constData()) != 0)
            throw ChartError(ChartErrorNumber::Unexpected,
                             QStringLiteral("Cannot delet existing file!"));
    } catch (...) {
        removeDatabase(partial);
        throw;
    }
}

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
    if (ServerAddress::isAddress(path) || ServerAddress::isAddress(m_currentFile))
        return path == m_currentFile;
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
    // Whatever the start opened (a file, a new timetable, the default content), the detail
    // panel offers its appointment styles.
    m_detail->RefillStyles();
    RefreshState();
}

void frmMain::StartNewTimetable()
{
    AddDefaultResource(*m_chart);
    MoveToTimePount(fromQDateTime(Now()));
    m_multiUser.TransactionBeginn();
    m_items->ReadItems();
    m_detail->RefillStyles();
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
    const bool onServer = ServerAddress::isAddress(path);
    if (onServer) {
        // Kept and shown as written out again: the same timetable always has the same text.
        try {
            path = ServerAddress::parse(path).text();
        } catch (...) {
            ReportException(LoadSource, true);
            return;
        }
    } else if (!QFileInfo(path).isFile()) {
        ShowMessage(FillPlaceholders(QStringLiteral("File '%s' not found!"), {path}),
                    QMessageBox::Ok, QMessageBox::Critical);
        return;
    }
    if (!onServer && path.toLower().endsWith(LegacySuffix))
        import = true;
    CloseStyleEditors();

    // The refreshes inside the load (the clean-up's among them) must never read the previous
    // file again over the one just read.
    const FlagScope suppressReload(m_reloadSuppressed);
    const WaitCursor wait;
    try {
        // A template lives in the program's folder: no backup goes there. A file to import is
        // backed up only once it was read whole: a refused one is left alone. A server keeps
        // its own backups.
        if (!m_templateMode && !import && !onServer)
            DailyBackup(path, m_options.BackupDays(), Today());

        statusPanel(FilePanel)->setText(QStringLiteral("Loading..."));
        bool complete = false;
        try {
            const ErrorReportsScope reports(*m_chart, RE_MSGBOX);
            complete = readTimetable(path);
        } catch (...) {
            statusPanel(FilePanel)->setText(m_currentFile);
            if (import)
                restoreAfterFailedImport();
            throw;
        }
        statusPanel(FilePanel)->clear();
        // A termination request answered while the chart reported a failure has released the
        // lock file already: connecting now would leave a record nobody removes.
        if (Terminating())
            return;
        if (!complete) {
            // The chart has reported why; nothing is written for an import cut short.
            restoreAfterFailedImport();
            return;
        }
        if (import && !m_templateMode)
            DailyBackup(path, m_options.BackupDays(), Today());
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

        if (Terminating())
            return; // asked to end while the load went on (see above)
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
            if (!readTimetable(m_currentFile))
                resetToDefaultContent();
        }
        m_settings->ReadData();
        m_items->ReadItems();
        m_detail->RefillStyles();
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
    if (sameFile && EditLockLost())
        return false;
    // Only the changes are written into the file this planner loaded; into any other file at
    // that name the whole timetable goes, and only when the user says so.
    bool whole = !sameFile || m_saveFailed;
    if (sameFile && !m_multiUser.FileIsAsLoaded()) {
        if (ShowMessage(FillPlaceholders(ReplacedQuestion, {target}),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, windowTitle(),
                        QMessageBox::No) != QMessageBox::Yes)
            return false;
        whole = true;
    }
    // Before writing: what the editors' notification changes is saved with the rest.
    CloseStyleEditors();
    const WaitCursor wait;
    try {
        m_settings->WriteData();
        try {
            const ErrorReportsScope reports(*m_chart, RE_RAISE);
            writeTimetable(target, sameFile, whole);
        } catch (...) {
            m_saveFailed = true;
            const ErrorInfo error = CurrentErrorInfo();
            ShowMessage(QStringLiteral("Error ") + error.description + QLatin1Char('\n') +
                            QStringLiteral("Timetable was not saved!"),
                        QMessageBox::Ok, QMessageBox::Critical, windowTitle());
            return false;
        }
        m_saveFailed = false;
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

bool frmMain::readTimetable(const QString &path)
{
    // A timetable on a server is read through the connection that then follows it, so that a
    // save of another planner after the read is never missed.
    if (ServerAddress::isAddress(path)) {
        m_multiUser.ServerFor(path).read(*m_chart);
        return true;
    }
    return m_chart->ReadXML(path);
}

void frmMain::writeTimetable(const QString &target, bool sameFile, bool whole)
{
    if (!ServerAddress::isAddress(target)) {
        if (whole)
            writeWholeTimetable(*m_chart, target);
        else
            m_chart->WriteXML(target);
        return;
    }
    if (!sameFile) {
        // Never over another timetable: one of that name on the server is refused.
        writeNewServerTimetable(m_chart->mp_oModel(), clsControlTimetable(*m_chart), target);
        return;
    }
    clsServerSharing *server = m_multiUser.Server();
    if (!server)
        throw ChartError(ChartErrorNumber::Unexpected,
                         FillPlaceholders(QStringLiteral("'%s' is not connected"), {target}));
    server->write(*m_chart, whole);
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
