#include "document/frm_main.h"

#include "common/chart_lookup.h"
#include "common/clock_change.h"
#include "common/conflict_message.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "control/tavora_chart_ctl.h"
#include "document/appointment_summary.h"
#include "document/detail_panel.h"
#include "editing/series_change.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"
#include "store/step_scope.h"
#include "undo/heading_widths.h"
#include "undo/undo_history.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusBar>

#include <cmath>
#include <utility>

// The chart's events on the main window: what the mouse does to appointments and rows reaches
// the store, nothing changes outside edit mode, and a move with Ctrl held leaves a copy.

namespace {

constexpr short RightButton = 2;

// Notes the keys held at each mouse press on the chart: Ctrl at the press of a move asks for a
// copy, whatever the keyboard does later. A key that moves an appointment starts a move as a
// press does, so it notes its own keys: a Ctrl held at an earlier press asks for nothing.
class PressModifiers final : public QObject
{
public:
    PressModifiers(QObject *parent, Qt::KeyboardModifiers &held) : QObject(parent), m_held(held) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_held = static_cast<QMouseEvent *>(event)->modifiers();
        else if (event->type() == QEvent::KeyPress)
            m_held = static_cast<QKeyEvent *>(event)->modifiers();
        return false;
    }

private:
    Qt::KeyboardModifiers &m_held;
};

// How long the status bar tells that a dragged time moved past a change of the clock.
constexpr int ClockNoteMs = 10000;

// A drag that ends at a time the clock skipped stores the time after the change, and says so.
void fitDraggedToClock(clsGanttItem &item, QStatusBar &statusBar)
{
    const ClockFit fit = FitToClock(item.StartDate(), item.EndDate());
    if (fit.note.isEmpty())
        return;
    item.setStartDate(fit.start);
    item.setEndDate(fit.end);
    statusBar.showMessage(fit.note, ClockNoteMs);
}

} // namespace

void frmMain::connectChartEvents()
{
    TavoraChartCtl *chart = m_chart;
    chart->installEventFilter(new PressModifiers(this, m_pressModifiers));
    connect(chart, &TavoraChartCtl::GanttItemAdded, this, &frmMain::onGanttItemAdded);
    connect(chart, &TavoraChartCtl::GanttItemChanged, this, [this](long index, long) {
        reportingAs(QStringLiteral("Sub:frmMain:AcGt_GanttItemChanged"), [&] {
            m_items->UpdateItem(itemAt(index), m_id);
            setGantItemIndex(index);
        });
    });
    connect(chart, &TavoraChartCtl::GanttItemClick, this,
            [this](long index, float x, float y, short button) {
                reportingAs(QStringLiteral("Sub:frmMain:AcGt_GanttItemClick"), [&] {
                    setGantItemIndex(index);
                    if (button == RightButton && SetDirty())
                        appointmentMenu()->popup(m_chart->mapToGlobal(QPoint(int(x), int(y))));
                });
            });
    connect(chart, &TavoraChartCtl::GanttItemDblClick, this, [this](long index, float, float, short) {
        reportingAs(QStringLiteral("Sub:frmMain:AcGt_GanttItemDblClick"), [&] {
            setGantItemIndex(index);
            emit appointmentDialogRequested(index, 0, QString());
            m_items->ItemSelected(itemAt(index), m_id);
        });
    });
    connect(chart, &TavoraChartCtl::GanttItemSelected, this, [this](long index) {
        reportingAs(QStringLiteral("Sub:frmMain:AcGt_GanttItemSelected"), [&] {
            setGantItemIndex(index);
            m_items->ItemSelected(itemAt(index), m_id);
        });
    });
    connect(chart, &TavoraChartCtl::RowClick, this, [this](long index, float x, float y, short button) {
        setGantRow(index);
        if (button != RightButton)
            return;
        QMenu *menu = m_editState == EditState::Save ? resourceMenu() : shortResourceMenu();
        menu->popup(m_chart->mapToGlobal(QPoint(int(x), int(y))));
    });
    connect(chart, &TavoraChartCtl::ClientAreaDblClick, this,
            [this](DateTime position, float, float y, short) {
                reportingAs(QStringLiteral("Sub:frmMain:AcGt_ClientAreaDblClick"),
                            [&] { AddItem(position, rowKeyAt(long(y))); });
            });
    connect(chart, &TavoraChartCtl::ClientAreaClick, this, [this](DateTime, float, float, short) {
        if (m_justAdded) {
            m_justAdded = false;
            return;
        }
        setGantItemIndex(-1);
    });
    connect(chart, &TavoraChartCtl::TimeLineChanged, this,
            [this] { m_activeDate = std::floor(m_chart->TimeLineStart()); });
    // Rows and headings are moved and sized in edit mode only, and that is a change.
    const auto onlyWhileEditing = [this](long, bool &cancel) { cancel = !SetDirty(); };
    connect(chart, &TavoraChartCtl::BeginRowMove, this, onlyWhileEditing);
    connect(chart, &TavoraChartCtl::BeginRowHeadingMove, this, onlyWhileEditing);
    connect(chart, &TavoraChartCtl::BeginRowSize, this, onlyWhileEditing);
    connect(chart, &TavoraChartCtl::BeginRowHeadingSize, this, onlyWhileEditing);
    const auto changed = [this] { SetDirty(); };
    connect(chart, &TavoraChartCtl::CompleteRowHeadingMove, this, changed);
    // A heading sized with the mouse is one step: its width and the fixed column's.
    const auto headingsBefore = std::make_shared<HeadingWidths>();
    connect(chart, &TavoraChartCtl::BeginRowHeadingSize, this, [this, headingsBefore](long, bool &cancel) {
        if (!cancel)
            *headingsBefore = HeadingWidthsOf(*m_chart);
    });
    connect(chart, &TavoraChartCtl::CompleteRowHeadingSize, this, [this, headingsBefore](long) {
        reportingAs(QStringLiteral("Sub:frmMain:AcGt_CompleteRowHeadingSize"), [&] {
            if (!SetDirty() || headingsBefore->empty())
                return;
            const clsStepScope step(*m_items, QStringLiteral("width of a resource heading"));
            m_history->WatchHeadingWidths(std::exchange(*headingsBefore, {}));
        });
    });
    // A resource moved to another place or sized with the mouse is one step each.
    for (const auto begin : {&TavoraChartCtl::BeginRowMove, &TavoraChartCtl::BeginRowSize})
        connect(chart, begin, this, [this](long index, bool &cancel) { noteRowBefore(index, cancel); });
    connect(chart, &TavoraChartCtl::CompleteRowMove, this,
            [this] { completeRowStep(QStringLiteral("move of resource '")); });
    connect(chart, &TavoraChartCtl::CompleteRowSize, this,
            [this](long) { completeRowStep(QStringLiteral("height of resource '")); });
    connect(chart, &TavoraChartCtl::BeginGanttItemMove, this, &frmMain::onBeginGanttItemMove);
    connect(chart, &TavoraChartCtl::CompleteGanttItemMove, this, &frmMain::onCompleteGanttItemMove);
    // A save in the detail panel is carried over to the series as a move is.
    connect(m_detail, &DetailPanel::itemSaved, this,
            [this](const OldItemRecord &before, const std::shared_ptr<clsGanttItem> &item) {
                ItemMoved(*m_chart, *m_items, before, item, this);
            });
    connect(chart, &TavoraChartCtl::ToolTipHoveringOverGanttItem, this,
            [this](QString &caption, long index, bool &) {
                // A part that cannot be read leaves the chart's own caption.
                try {
                    if (const auto item = itemAt(index))
                        caption = AppointmentSummaryText(*item);
                } catch (...) {
                }
            });
}

std::shared_ptr<clsGanttItem> frmMain::itemAt(long index) const
{
    const auto items = m_chart->GanttItems();
    if (index < 1 || index > items->Count())
        return nullptr;
    return items->mp_oAt(index);
}

QString frmMain::moveStepName(E_GANTTMOVETYPE moveType, const clsGanttItem &item) const
{
    const QString &caption = m_moveBefore.caption;
    if (moveType != GMT_MOVE)
        return clsStepScope::Name(QStringLiteral("stretch"), caption);
    if (m_copyOnMove)
        return clsStepScope::Name(QStringLiteral("copy"), caption);
    if (item.RowKey().compare(m_moveBefore.rowKey, Qt::CaseInsensitive) != 0) {
        if (const auto row = FindByKey(*m_chart->Rows(), item.RowKey()))
            return clsStepScope::Name(QStringLiteral("move"), caption) + QStringLiteral(" to '")
                   + row->Caption() + QLatin1Char('\'');
    }
    return clsStepScope::Name(QStringLiteral("move"), caption);
}

QString frmMain::rowKeyAt(long y) const
{
    const auto rows = m_chart->Rows();
    for (long position = m_chart->FirstVisibleRow();
         position >= 1 && position <= m_chart->LastVisibleRow() && position <= rows->Count();
         ++position) {
        const auto row = rows->mp_oAt(position);
        if (row->Top() <= y && y <= row->Bottom())
            return row->Key();
    }
    return {};
}

void frmMain::reportingAs(const QString &source, const std::function<void()> &handler)
{
    try {
        handler();
    } catch (...) {
        ReportException(source);
    }
}

void frmMain::onGanttItemAdded(long index)
{
    reportingAs(QStringLiteral("Sub:frmMain:AcGt_GanttItemAdded"), [&] {
        if (!SetDirty()) {
            // Outside edit mode a drawn appointment does not stay.
            m_chart->GanttItems()->Remove(QString::number(index));
            return;
        }
        const auto item = itemAt(index);
        if (item)
            fitDraggedToClock(*item, *statusBar());
        setGantItemIndex(index);
        {
            const clsStepScope step(*m_items, clsStepScope::Name(QStringLiteral("drawing"),
                                                                 item ? item->Caption() : QString()));
            m_items->Add(item, m_id);
        }
        RefreshState();
        m_justAdded = true;
    });
}

void frmMain::onBeginGanttItemMove(E_GANTTMOVETYPE moveType, long, DateTime, DateTime, long index,
                                   bool &cancel)
{
    // A copy is left only by a move, never by a stretch.
    m_copyOnMove = moveType == GMT_MOVE && m_pressModifiers.testFlag(Qt::ControlModifier);
    if (m_editState != EditState::Save) {
        cancel = true;
        return;
    }
    if (const auto item = itemAt(index)) {
        m_oldItem = OldItemRecordOf(*item);
        m_moveBefore = ItemImageOf(*item);
    }
}

void frmMain::onCompleteGanttItemMove(E_GANTTMOVETYPE moveType, long index)
{
    reportingAs(QStringLiteral("Sub:frmMain:AcGt_CompleteGanttItemMove"), [&] {
        const auto item = itemAt(index);
        if (!item || !SetDirty())
            return;
        // The move, its copy and what the series rules carry over are one step.
        clsStepScope step(*m_items, moveStepName(moveType, *item));
        if (m_moveBefore.key == item->Key())
            m_history->WatchImage(m_moveBefore);
        step.WatchWithSeries(*item);
        if (m_copyOnMove)
            CloneGantItem(*item);
        m_copyOnMove = false;
        fitDraggedToClock(*item, *statusBar());
        m_items->UpdateItem(item, m_id);
        ItemMoved(*m_chart, *m_items, m_oldItem, item, this);
    });
}

void frmMain::noteRowBefore(long index, bool cancel)
{
    const auto rows = m_chart->Rows();
    m_rowBefore.reset();
    if (!cancel && index >= 1 && index <= rows->Count())
        m_rowBefore = RowImageOf(*rows->mp_oAt(index));
}

void frmMain::completeRowStep(const QString &action)
{
    reportingAs(QStringLiteral("Sub:frmMain:AcGt_CompleteRow"), [&] {
        if (!SetDirty())
            return;
        if (const std::optional<RowImage> before = std::exchange(m_rowBefore, std::nullopt)) {
            const clsStepScope step(*m_items, action + before->caption + QLatin1Char('\''));
            m_history->WatchImage(*before);
        }
    });
}

void frmMain::CloneGantItem(const clsGanttItem &moved)
{
    reportingAs(QStringLiteral("Sub:frmMain:CloneGantItem"), [&] {
        // The copy would stand where the moved appointment still reaches: refused like every
        // other overlap.
        if (moved.RowKey().compare(m_oldItem.rowKey, Qt::CaseInsensitive) == 0
            && moved.StartDate() < m_oldItem.endDate && m_oldItem.startDate < moved.EndDate()) {
            ShowMessage(ConflictMessage(moved), QMessageBox::Ok, QMessageBox::Critical);
            return;
        }
        const QString key = NewGuidKey();
        m_chart->GanttItems()->Add(m_oldItem.caption, m_oldItem.rowKey, m_oldItem.startDate,
                                   m_oldItem.endDate, key, m_oldItem.styleIndex, QString(),
                                   QStringLiteral("0"));
        const auto copy = m_chart->GanttItems()->Item(key);
        copy->setPhotoFile(m_oldItem.pictureFile);
        m_items->Add(copy, m_id);
    });
}

// ---- The main window as a listener of the store --------------------------------------------

void frmMain::ItemAdded(const QString &item, const QString &)
{
    SetDirty();
    const auto added = m_items->Item(item);
    setGantItemIndex(added ? added->Index() : -1);
}

void frmMain::ItemChanged(const QString &item, const QString &origin)
{
    ItemAdded(item, origin);
}

void frmMain::ItemDeleteAfter(const QString &, const QString &)
{
    SetDirty();
    // The panel knows its appointment itself, not by position: it hides when that one went.
    if (!m_detail->CurrentItem())
        setGantItemIndex(-1);
}

void frmMain::ItemSelected(const QString &item, const QString &origin)
{
    if (origin == m_id)
        return;
    const auto selected = m_items->Item(item);
    if (!selected)
        return;
    const bool outsideRange = selected->StartDate() < m_chart->TimeLineStart()
                              || selected->StartDate() > m_chart->TimeLineEnd();
    if (outsideRange)
        m_chart->PositionTimeLine(selected->StartDate());
    setGantItemIndex(selected->Index());
}
