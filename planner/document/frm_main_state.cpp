#include "document/frm_main.h"

#include "common/flag_scope.h"
#include "common/main_timer.h"
#include "common/message.h"
#include "common/process_state.h"
#include "config/general_options.h"
#include "control/tavora_chart_ctl.h"
#include "config/style_editors.h"
#include "document/detail_panel.h"
#include "document/wait_cursor.h"
#include "multiuser/multi_user.h"
#include "store/items.h"

#include <QAction>
#include <QDockWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Restores the chart's error reporting however a reload ends.
class RaisedErrors
{
public:
    explicit RaisedErrors(TavoraChartCtl &chart) : m_chart(chart), m_previous(chart.ErrorReports())
    {
        m_chart.setErrorReports(RE_RAISE);
    }
    ~RaisedErrors() { m_chart.setErrorReports(m_previous); }
    RaisedErrors(const RaisedErrors &) = delete;
    RaisedErrors &operator=(const RaisedErrors &) = delete;

private:
    TavoraChartCtl &m_chart;
    int m_previous;
};

} // namespace

void frmMain::createDetailPanel()
{
    m_detail = new DetailPanel(
        *m_chart, *m_items,
        {[this] { return m_multiUser.TransactionActive(); }, [this] { return SetDirty(); },
         [this] { return ID(); }},
        this);
    // The chart takes the room between the toolbar and the panel; the panel sits on the
    // status bar.
    takeCentralWidget(); // the chart; setting a new central widget would delete it
    auto *middle = new QWidget(this);
    auto *layout = new QVBoxLayout(middle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_detail);
    setCentralWidget(middle);
    connect(this, &frmMain::unloading, m_detail, &DetailPanel::FreeCustomerLookup);
    connect(this, &frmMain::documentLoaded, this, [this] {
        m_detail->RefillStyles();
        setGantItemIndex(-1);
        checkResolution();
    });
}

void frmMain::refreshEditState()
{
    // Another user may have saved: reload first, then show what the lock says now.
    if (m_multiUser.NeedSync()) {
        Resync(false);
        if (Terminating())
            return;
    } else if (m_editState == EditState::Locked && m_multiUser.EditOk(false)) {
        Resync(true);
    }
    const bool editMode = m_multiUser.TransactionActive();
    if (!editMode)
        CloseStyleEditors();
    for (QAction *action : {m_commands.deleteAppointment, m_commands.deleteResource,
                            m_commands.newAppointment, m_commands.addResource,
                            m_commands.rowStyles, m_commands.itemStyles, m_commands.tasks,
                            m_commands.chartOptions, m_commands.timetableSettings})
        setCommandEnabled(action, editMode);
    for (const char *key : {"new", "save", "undo", "del"})
        setCommandEnabled(toolButton(QLatin1String(key)), editMode);
    m_editState = EditStateFor(editMode, !editMode && !m_multiUser.EditOk(false));
    m_editStateButton->setText(EditStateText(m_editState));
    m_editStateButton->setEnabled(EditStateButtonEnabled(m_editState));
}

void frmMain::EditStateCommand()
{
    // A save or a reload lets events through its progress window: a second press meanwhile
    // would begin or end edit mode inside the first switch.
    if (m_switchingEditState)
        return;
    const FlagScope switching(m_switchingEditState);
    const MainTimerPause pause;
    switch (m_editState) {
    case EditState::Edit:
        if (!m_multiUser.EditOk(false))
            return;
        // Never edit a stale copy: a file another user saved meanwhile is read first.
        if (m_multiUser.NeedSync())
            Resync(false);
        if (!m_multiUser.TransactionBeginn())
            ShowMessage(QStringLiteral("Cannot switch now!"), QMessageBox::Ok,
                        QMessageBox::Critical);
        break;
    case EditState::Save:
        // No style editor may go on changing the timetable once edit mode ends.
        m_styleEditors->CloseAll();
        DoSave(false);
        break;
    case EditState::Locked: return;
    }
    RefreshState();
    m_detail->ShowDetail(m_detail->GantItemIndex());
}

void frmMain::Resync(bool force)
{
    try {
        if (m_currentFile.isEmpty() || m_multiUser.SaveStampIsOwn())
            return;
        if (!force && !m_multiUser.NeedSync())
            return;
        if (!m_multiUser.BeginReload())
            return;
        CloseStyleEditors();
        const DateTime timeLineStart = m_chart->TimeLineStart();
        const long zoom = m_chart->ZoomFactor();
        bool reloaded = false;
        try {
            if (!m_reloadSuppressed) {
                m_styleEditors->CloseAll(); // they hold styles of the chart being replaced
                const WaitCursor wait;
                const RaisedErrors raised(*m_chart);
                reloaded = readTimetable(m_currentFile);
            }
        } catch (...) {
            // The edit lock taken for the reload goes back whatever happened.
            m_multiUser.EndReload();
            throw;
        }
        m_multiUser.EndReload();
        m_multiUser.SyncDone();
        if (reloaded) {
            // The steps name appointments of the timetable that was just replaced.
            clearUndoHistory(QStringLiteral("Undo history cleared: timetable reloaded after "
                                            "another user's save"));
            setGantItemIndex(-1);
            if (!m_items->ReadItems()) {
                setTerminating(true);
                close();
                return;
            }
            m_detail->RefillStyles();
        }
        if (m_chart->TimeLineStart() != timeLineStart)
            m_chart->PositionTimeLine(timeLineStart);
        if (m_chart->ZoomFactor() != zoom)
            m_chart->setZoomFactor(zoom);
        checkResolution();
        setDirty(false);
    } catch (...) {
        if (ReportException(QStringLiteral("Sub:frmMain:Resync")) == QMessageBox::Abort) {
            setTerminating(true);
            close();
        }
    }
}
