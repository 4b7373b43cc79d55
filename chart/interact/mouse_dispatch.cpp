#include "control/tavora_chart_ctl.h"

#include "interact/hover_reaction.h"
#include "interact/mouse_buttons.h"
#include "model/rows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

// The pointer's state machine: a press starts the operation of the hover target, drag steps go
// to the operation in progress, the release ends it and the click follows. Each window-system
// event is trapped under the member the host knows it by; a raised error cannot travel through
// the window system's event handling, so it ends there once it was reported.

// One entry per hover target that starts an operation.
const std::vector<TavoraChartCtl::MouseOperationEntry> &TavoraChartCtl::mp_oMouseOperations()
{
    static const std::vector<MouseOperationEntry> operations{
        {HoverTarget::ItemAdd, MouseOperation::AddingItem,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragAdd(m, x, y); }},
        {HoverTarget::MilestoneAdd, MouseOperation::AddingMilestone,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragAdd(m, x, y); }},
        {HoverTarget::ItemMove, MouseOperation::MovingItem,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) {
             c.mp_DragMoveGanttItem(m, x, y, GMT_MOVE);
         }},
        {HoverTarget::ItemStretchLeft, MouseOperation::StretchingLeft,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) {
             c.mp_DragMoveGanttItem(m, x, y, GMT_STRETCHLEFT);
         }},
        {HoverTarget::ItemStretchRight, MouseOperation::StretchingRight,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) {
             c.mp_DragMoveGanttItem(m, x, y, GMT_STRETCHRIGHT);
         }},
        {HoverTarget::ItemSelect, MouseOperation::SelectingItem,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) {
             c.mp_DragSelectGanttItem(m, x, y);
         }},
        {HoverTarget::ClientAreaNoAdd, MouseOperation::ClientAreaPress,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) {
             c.mp_PressClientArea(m, x, y);
         }},
        {HoverTarget::TimeLineFixed, MouseOperation::TimeLinePress,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_PressTimeLine(m, x, y); }},
        // Rows, headings, the divider and the time-line drag (row_operations.cpp and the others).
        {HoverTarget::RowDivision, MouseOperation::RowHeight,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragRowHeight(m, x, y); }},
        {HoverTarget::SelectedRow, MouseOperation::RowMove,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragMoveRow(m, x, y); }},
        {HoverTarget::Row, MouseOperation::SelectingRow,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragSelectRow(m, x, y); }},
        {HoverTarget::HeadingDivision, MouseOperation::HeadingWidth,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragRowHeadingWidth(m, x, y); }},
        {HoverTarget::SelectedHeading, MouseOperation::HeadingMove,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragMoveRowHeading(m, x, y); }},
        {HoverTarget::Heading, MouseOperation::SelectingHeading,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragSelectRowHeading(m, x, y); }},
        {HoverTarget::TimeLineScroll, MouseOperation::TimeLineDrag,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragTimeLine(m, x, y); }},
        {HoverTarget::FixedColumnDivider, MouseOperation::DividerDrag,
         [](TavoraChartCtl &c, DragMode m, double &x, double &y) { c.mp_DragMoveDivider(m, x, y); }},
    };
    return operations;
}

const TavoraChartCtl::MouseOperationEntry *TavoraChartCtl::mp_oOperationFor(HoverTarget target)
{
    const auto &operations = mp_oMouseOperations();
    const auto it = std::find_if(operations.begin(), operations.end(),
                                 [target](const auto &entry) { return entry.target == target; });
    return it != operations.end() ? &*it : nullptr;
}

const TavoraChartCtl::MouseOperationEntry *
TavoraChartCtl::mp_oOperationFor(MouseOperation operation)
{
    const auto &operations = mp_oMouseOperations();
    const auto it = std::find_if(operations.begin(), operations.end(), [operation](const auto &e) {
        return e.operation == operation;
    });
    return it != operations.end() ? &*it : nullptr;
}

void TavoraChartCtl::mousePressEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    mp_HandleWindowEvent("UserControl_MouseDown",
                        [&] { mp_MouseDown(mouseButtonCode(event->button()), at.x(), at.y()); });
}

void TavoraChartCtl::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    mp_HandleWindowEvent("UserControl_MouseMove",
                        [&] { mp_MouseMove(mouseButtonCode(event->buttons()), at.x(), at.y()); });
}

void TavoraChartCtl::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    mp_HandleWindowEvent("UserControl_MouseUp",
                        [&] { mp_MouseUp(mouseButtonCode(event->button()), at.x(), at.y()); });
}

// The second press of a double click arrives as this event alone; it raises the double click of
// the first press's target, and its release ends without a second click.
void TavoraChartCtl::mouseDoubleClickEvent(QMouseEvent *event)
{
    mp_HandleWindowEvent("UserControl_DblClick", [&] {
        m_mouse.button = mouseButtonCode(event->button());
        m_mouse.suppressClick = true;
        mp_RaiseClick(true);
    });
}

void TavoraChartCtl::CancelUIOperations()
{
    m_mouse.hoverTarget = HoverTarget::None;
    m_mouse.previousHoverTarget = HoverTarget::None;
    m_mouse.operation = MouseOperation::Idle;
    mp_oGraphics().EraseReversibleFrames();
}

void TavoraChartCtl::mp_MouseDown(short button, double X, double Y)
{
    m_mouse.button = button;
    m_mouse.suppressClick = false;
    // The press acts on what lies under it, not on where the pointer last rested: a press right
    // after a click, with no movement between, finds the item that click selected. A place no
    // test claims keeps the target of the last position, as the idle pointer does.
    const PointerHit hit = m_hitTester.mp_oClassify(X, Y);
    if (hit.test != HitTest::None)
        m_mouse.hoverTarget = hoverReactionOf(*this, hit).target;
    if (const MouseOperationEntry *entry = mp_oOperationFor(m_mouse.hoverTarget))
        entry->routine(*this, DragMode::Press, X, Y);
    else
        m_mouse.operation = MouseOperation::Idle;
    // The release and the click work on what was under the pointer at the press.
    m_mouse.previousHoverTarget = m_mouse.hoverTarget;
    m_mouse.hoverTarget = HoverTarget::None;
    // Escape belongs to the operation until its release, wherever the keyboard focus is: an
    // application filter installed last sees the key before the host's windows do.
    if (m_mouse.operation != MouseOperation::Idle)
        qApp->installEventFilter(this);
}

// The Escape that ends an operation is the operation's whole key: its press, its repeats and
// its release reach neither the host nor the control's key events. The filter leaves with that
// release, or with the release of the mouse button.
bool TavoraChartCtl::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool keyEvent = type == QEvent::KeyPress || type == QEvent::ShortcutOverride
                          || type == QEvent::KeyRelease;
    if (!keyEvent || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return QWidget::eventFilter(watched, event);
    const bool repeat = static_cast<QKeyEvent *>(event)->isAutoRepeat();
    const bool running = m_mouse.operation != MouseOperation::Idle;
    if (type == QEvent::KeyRelease) {
        if (running)
            return QWidget::eventFilter(watched, event);
        if (!repeat)
            qApp->removeEventFilter(this);
        return true;
    }
    if (!running && !repeat) {
        // An operation the host ended: this Escape is a new key.
        qApp->removeEventFilter(this);
        return QWidget::eventFilter(watched, event);
    }
    // The override claims the key from shortcuts; the press itself ends the operation.
    event->accept();
    if (type == QEvent::KeyPress && running)
        mp_HandleWindowEvent("UserControl_KeyDown", [this] { mp_EscapeOperation(); });
    return true;
}

// The frame and the tool tip go and the pointer is idle again, though its button is still
// down: the next movement hovers, and the release commits nothing and raises no click.
void TavoraChartCtl::mp_EscapeOperation()
{
    CancelUIOperations();
    mp_oGraphics().ResetFocusRectangle();
    mp_TPHide();
    mp_SetCursor(PointerShape::Arrow);
    update();
}

void TavoraChartCtl::mp_MouseMove(short button, double X, double Y)
{
    m_mouse.button = button;
    if (m_mouse.operation == MouseOperation::Idle)
        mp_MouseMoveIdle(X, Y);
    else
        mp_DragStep(X, Y);
}

void TavoraChartCtl::mp_DragStep(double X, double Y)
{
    const MouseOperationEntry *entry = mp_oOperationFor(m_mouse.operation);
    if (entry)
        entry->routine(*this, DragMode::Drag, X, Y);
}

void TavoraChartCtl::mp_MouseUp(short button, double X, double Y)
{
    m_mouse.button = button;
    m_mouse.releaseX = X;
    m_mouse.releaseY = Y;
    if (const MouseOperationEntry *entry = mp_oOperationFor(m_mouse.operation))
        entry->routine(*this, DragMode::Release, X, Y);
    mp_FinishRelease();
    if (std::exchange(m_mouse.suppressClick, false))
        return;
    mp_Trap(QStringLiteral("UserControl_Click"), [this] { mp_RaiseClick(false); });
}

// The ending every release shares, also one whose operation was cancelled.
void TavoraChartCtl::mp_FinishRelease()
{
    qApp->removeEventFilter(this);
    mp_TPClearCursorPosition();
    mp_TPHide();
    const bool rowHeight = m_mouse.operation == MouseOperation::RowHeight;
    m_mouse.operation = MouseOperation::Idle;
    mp_SetCursor(PointerShape::Arrow);
    mp_oGraphics().ResetFocusRectangle();
    m_redrawScope = RedrawScopeWhole;
    mp_Paint();
    if (rowHeight)
        emit Scroll(SCB_ROWS);
}

// Click and double click go to what was under the pointer at the press, at the release position.
void TavoraChartCtl::mp_RaiseClick(bool doubleClick)
{
    const auto pick = [doubleClick](auto click, auto dblClick) {
        return doubleClick ? dblClick : click;
    };
    const auto x = float(m_mouse.releaseX);
    const auto y = float(m_mouse.releaseY);
    const short button = m_mouse.button;
    const clsHitTester &found = m_hitTester;
    const auto rowClick = [&](long rowIndex, long cell) {
        const auto row = mp_oRowAt(rowIndex);
        if (row && row->MergeRowValues())
            (this->*pick(&TavoraChartCtl::RowClick, &TavoraChartCtl::RowDblClick))(rowIndex, x, y,
                                                                                   button);
        else
            (this->*pick(&TavoraChartCtl::RowValueClick, &TavoraChartCtl::RowValueDblClick))(
                rowIndex, cell, x, y, button);
    };
    switch (m_mouse.previousHoverTarget) {
    case HoverTarget::ItemAdd:
    case HoverTarget::MilestoneAdd:
    case HoverTarget::ClientAreaNoAdd:
        return (this->*pick(&TavoraChartCtl::ClientAreaClick, &TavoraChartCtl::ClientAreaDblClick))(
            mp_dtDateAt(m_mouse.releaseX), x, y, button);
    case HoverTarget::ItemMove:
        return (this->*pick(&TavoraChartCtl::GanttItemClick, &TavoraChartCtl::GanttItemDblClick))(
            SelectedGanttItemIndex(), x, y, button);
    case HoverTarget::ItemSelect:
        return (this->*pick(&TavoraChartCtl::GanttItemClick, &TavoraChartCtl::GanttItemDblClick))(
            found.ItemUnderPointer(), x, y, button);
    case HoverTarget::SelectedRow:
        return rowClick(SelectedRowIndex(), SelectedRowValueIndex());
    case HoverTarget::Row:
        return rowClick(found.RowUnderPointer(), found.CellUnderPointer());
    case HoverTarget::SelectedHeading:
        return (this->*pick(&TavoraChartCtl::RowHeadingClick, &TavoraChartCtl::RowHeadingDblClick))(
            SelectedRowHeadingIndex(), x, y, button);
    case HoverTarget::Heading:
        return (this->*pick(&TavoraChartCtl::RowHeadingClick, &TavoraChartCtl::RowHeadingDblClick))(
            found.HeadingUnderPointer(), x, y, button);
    case HoverTarget::TimeLineScroll:
    case HoverTarget::TimeLineFixed:
        return (this->*pick(&TavoraChartCtl::TimeLineClick, &TavoraChartCtl::TimeLineDblClick))(
            mp_dtDateAt(m_mouse.releaseX), x, y, button);
    case HoverTarget::None: {
        // Below the last row the time area is still the client area: a double click there
        // names no row, and the host may add an appointment without a resource.
        const bool belowRows = m_mouse.releaseY > double(mt_RowsBottom())
                               && m_mouse.releaseY < double(mt_ClientAreaBottomMargin())
                               && m_mouse.releaseX > double(mt_AfterFixedColumnPosition())
                               && m_mouse.releaseX < double(mt_RightMargin());
        if (doubleClick && belowRows)
            emit ClientAreaDblClick(mp_dtDateAt(m_mouse.releaseX), x, y, button);
        return;
    }
    default:
        // Item edges, divisions and the divider have no click.
        return;
    }
}

// A press where adding is not allowed, and a press on a time line that may not scroll, only
// tell the host.
void TavoraChartCtl::mp_PressClientArea(DragMode mode, double X, double Y)
{
    if (mode == DragMode::Press) {
        emit ClientAreaMouseDown(mp_dtDateAt(X), float(X), float(Y), m_mouse.button);
        m_mouse.operation = MouseOperation::ClientAreaPress;
    } else if (mode == DragMode::Release) {
        emit ClientAreaMouseUp(mp_dtDateAt(X), float(X), float(Y), m_mouse.button);
    }
}

void TavoraChartCtl::mp_PressTimeLine(DragMode mode, double X, double Y)
{
    if (mode == DragMode::Press) {
        emit TimeLineMouseDown(mp_dtDateAt(X), float(X), float(Y), m_mouse.button);
        m_mouse.operation = MouseOperation::TimeLinePress;
    } else if (mode == DragMode::Release) {
        emit TimeLineMouseUp(mp_dtDateAt(X), float(X), float(Y), m_mouse.button);
    }
}
