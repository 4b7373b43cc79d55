#include "control/tavora_chart_ctl.h"

#include "interact/mouse_buttons.h"
#include "interact/ole_data.h"
#include "model/gantt_items.h"

#include <QDrag>
#include <QDropEvent>

// Drag and drop with other programs. An item moved out of the control (OLEDragMode DRP_MANUAL)
// becomes a system drag whose data the host fills; data dragged over the control
// (OLEDropMode DRP_MANUAL) is reported to the host over the rows of the time area, and the host
// decides what a drop creates.

namespace {

// The State of OLEDragOver while the data is over the control.
constexpr short DragStateOver = 2;

Qt::DropAction runPlatformDrag(QDrag &drag, Qt::DropActions actions)
{
    return drag.exec(actions);
}

// The action to answer a target's question with: the first the host accepts and the source
// offers, moving before copying before linking.
Qt::DropAction chosenAction(long effect, Qt::DropActions possible)
{
    const Qt::DropActions accepted = dropActionsOf(effect) & possible;
    for (const Qt::DropAction action : {Qt::MoveAction, Qt::CopyAction, Qt::LinkAction}) {
        if (accepted & action)
            return action;
    }
    return Qt::IgnoreAction;
}

} // namespace

void TavoraChartCtl::mp_SetOLEDragRunner(OLEDragRunner runner)
{
    m_oleDragRunner = std::move(runner);
}

// The drag runs to its end before this returns. Once it ended a move still in progress, the
// move is over: a moved-out item leaves the chart, and nothing of the feedback stays.
void TavoraChartCtl::mp_OLEDragGanttItem()
{
    auto *data =
        new clsOLEData([this](clsOLEData &d, short format) { emit OLESetData(&d, format); });
    long allowedEffects = OLE_DROPEFFECT_MOVE;
    mp_oGraphics().ResetFocusRectangle();
    emit OLEGanttItemStartDrag(SelectedGanttItemIndex(), data, allowedEffects);

    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) {
        long effect = dropEffectOf(action);
        bool defaultCursors = true;
        emit OLEGiveFeedback(effect, defaultCursors);
    });
    const OLEDragRunner &run = m_oleDragRunner ? m_oleDragRunner : OLEDragRunner(runPlatformDrag);
    long effect = dropEffectOf(run(*drag, dropActionsOf(allowedEffects)));
    drag->deleteLater();

    emit OLECompleteDrag(effect);
    if (m_mouse.operation != MouseOperation::MovingItem)
        return;
    CancelUIOperations();
    if (effect == OLE_DROPEFFECT_MOVE && mp_oSelectedItem())
        GanttItems()->Remove(QString::number(SelectedGanttItemIndex()));
    mp_SetCursor(PointerShape::Arrow);
    m_redrawScope = RedrawScopeWhole;
    mp_Paint();
}

// Only the rows of the time area take drops; the fixed column and the margins do not.
long TavoraChartCtl::mp_lDropRow(const QPointF &at) const
{
    if (at.x() <= double(mt_AfterFixedColumnPosition()) || at.x() >= double(mt_RightMargin()))
        return 0;
    return mp_lReturnRowIndexByPosition(at.y());
}

void TavoraChartCtl::mp_AnswerDrop(QDropEvent &event, long effect)
{
    const Qt::DropAction action = chosenAction(effect, event.possibleActions());
    if (action == Qt::IgnoreAction) {
        event.ignore();
        return;
    }
    event.setDropAction(action);
    event.accept();
}

void TavoraChartCtl::dragEnterEvent(QDragEnterEvent *event)
{
    event->acceptProposedAction();
}

// The data object is the drag's; the host reads it through the event.
void TavoraChartCtl::dragMoveEvent(QDragMoveEvent *event)
{
    mp_HandleMouseEvent("UserControl_OLEDragOver", [&] {
        const QPointF at = event->position();
        const long row = mp_lDropRow(at);
        if (row == 0)
            return event->ignore();
        long effect = dropEffectOf(event->possibleActions());
        emit OLEDragOver(const_cast<QMimeData *>(event->mimeData()), effect,
                         mouseButtonCode(event->buttons()), shiftCode(event->modifiers()), row,
                         mp_dtDateAt(at.x()), DragStateOver);
        mp_AnswerDrop(*event, effect);
    });
}

void TavoraChartCtl::dropEvent(QDropEvent *event)
{
    mp_HandleMouseEvent("UserControl_OLEDragDrop", [&] {
        const QPointF at = event->position();
        const long row = mp_lDropRow(at);
        if (row == 0)
            return event->ignore();
        long effect = dropEffectOf(event->possibleActions());
        emit OLEDragDrop(const_cast<QMimeData *>(event->mimeData()), effect,
                         mouseButtonCode(event->buttons()), shiftCode(event->modifiers()), row,
                         mp_dtDateAt(at.x()));
        mp_AnswerDrop(*event, effect);
    });
}
