#include "control/tavora_chart_ctl.h"

#include "control/chart_accessible.h"
#include "interact/tool_tip.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/rows.h"

#include <QKeyEvent>

#include <algorithm>
#include <iterator>

// The appointments without a mouse. The arrows, Home and End move the selection; Enter opens the
// selected appointment as a double click does; Alt with an arrow moves it by one step in time or
// to the next row, and Alt+Shift with Left or Right moves its end. A keyboard move is a mouse
// move without the pointer: the same Begin, one step, End, Complete and Changed, with the same
// refusals, so a host cannot tell the two apart except by the missing button events.

namespace {

// A move or stretch without a snapping grid goes by a quarter of an hour.
const QString FreeStepInterval = QStringLiteral("n");
constexpr long FreeStepFactor = 15;

constexpr Qt::KeyboardModifiers NoKeys = Qt::NoModifier;
constexpr Qt::KeyboardModifiers AltKey = Qt::AltModifier;
constexpr Qt::KeyboardModifiers AltShift = Qt::AltModifier | Qt::ShiftModifier;

struct ItemKey {
    int key;
    Qt::KeyboardModifiers modifiers; // exactly these; the keypad's own flag does not count
    void (*run)(TavoraChartCtl &);
};

} // namespace

void TavoraChartCtl::mp_ItemKey(const QKeyEvent &event)
{
    using C = TavoraChartCtl;
    static const ItemKey keys[]{
        {Qt::Key_Left, NoKeys, [](C &c) { c.mp_KeySelect(KeyStep::Previous); }},
        {Qt::Key_Right, NoKeys, [](C &c) { c.mp_KeySelect(KeyStep::Next); }},
        {Qt::Key_Up, NoKeys, [](C &c) { c.mp_KeySelect(KeyStep::Above); }},
        {Qt::Key_Down, NoKeys, [](C &c) { c.mp_KeySelect(KeyStep::Below); }},
        {Qt::Key_Home, NoKeys, [](C &c) { c.mp_KeySelect(KeyStep::First); }},
        {Qt::Key_End, NoKeys, [](C &c) { c.mp_KeySelect(KeyStep::Last); }},
        {Qt::Key_Return, NoKeys, [](C &c) { c.mp_KeyActivate(); }},
        {Qt::Key_Enter, NoKeys, [](C &c) { c.mp_KeyActivate(); }},
        {Qt::Key_Left, AltKey, [](C &c) { c.mp_KeyMoveItem(GMT_MOVE, -1, 0); }},
        {Qt::Key_Right, AltKey, [](C &c) { c.mp_KeyMoveItem(GMT_MOVE, 1, 0); }},
        {Qt::Key_Up, AltKey, [](C &c) { c.mp_KeyMoveItem(GMT_MOVE, 0, -1); }},
        {Qt::Key_Down, AltKey, [](C &c) { c.mp_KeyMoveItem(GMT_MOVE, 0, 1); }},
        {Qt::Key_Left, AltShift, [](C &c) { c.mp_KeyMoveItem(GMT_STRETCHRIGHT, -1, 0); }},
        {Qt::Key_Right, AltShift, [](C &c) { c.mp_KeyMoveItem(GMT_STRETCHRIGHT, 1, 0); }},
    };
    // A pointer operation owns the chart until its release.
    if (m_mouse.operation != MouseOperation::Idle)
        return;
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const auto found = std::find_if(std::begin(keys), std::end(keys), [&](const ItemKey &k) {
        return k.key == event.key() && k.modifiers == modifiers;
    });
    if (found == std::end(keys))
        return;
    // A message the last key left goes with the next one.
    mp_TPHide();
    found->run(*this);
}

// Items on hidden layers are not drawn, and those on layers the pointer cannot reach are out of
// the keyboard's reach too.
bool TavoraChartCtl::mp_bKeyReachable(const clsGanttItem &item) const
{
    const auto layer = Layers()->mp_oResolveLayer(item.LayerIndex());
    return (!layer || layer->Visible()) && m_hitTester.mp_bIsLayerEnabled(item.LayerIndex());
}

long TavoraChartCtl::mp_lRowOf(const clsGanttItem &item) const
{
    return Rows()->mp_oEngine().m_lFindIndexByKey(item.RowKey());
}

std::vector<KeyTarget> TavoraChartCtl::mp_oKeyTargetsOnRow(long row) const
{
    std::vector<KeyTarget> targets;
    const auto rowObject = mp_oRowAt(row);
    if (!rowObject)
        return targets;
    for (const long index : GanttItems()->mp_ItemsOnRow(rowObject->Key())) {
        const auto item = GanttItems()->mp_oAt(index);
        if (mp_bKeyReachable(*item))
            targets.push_back({index, row, item->StartDate()});
    }
    return targets;
}

// Without a selection every key starts at the first appointment in view.
long TavoraChartCtl::mp_lKeyTarget(KeyStep step) const
{
    const auto selected = mp_oSelectedItem();
    const long row = selected ? mp_lRowOf(*selected) : 0;
    if (step == KeyStep::First || step == KeyStep::Last || row < 1) {
        std::vector<KeyTarget> inView;
        for (long r = FirstVisibleRow(); r >= 1 && r <= LastVisibleRow(); ++r) {
            for (const KeyTarget &target : mp_oKeyTargetsOnRow(r)) {
                if (GanttItems()->mp_oAt(target.index)->Visible())
                    inView.push_back(target);
            }
        }
        return firstInReadingOrder(inView, step == KeyStep::Last);
    }
    const long current = SelectedGanttItemIndex();
    switch (step) {
    case KeyStep::Previous:
        return neighbourOnRow(mp_oKeyTargetsOnRow(row), current, -1);
    case KeyStep::Next:
        return neighbourOnRow(mp_oKeyTargetsOnRow(row), current, 1);
    default:
        break;
    }
    // Up and down pass over rows without appointments.
    const long direction = step == KeyStep::Above ? -1 : 1;
    const long rowCount = Rows()->mp_oEngine().m_lCount();
    for (long r = row + direction; r >= 1 && r <= rowCount; r += direction) {
        if (const long found = nearestOnRow(mp_oKeyTargetsOnRow(r), selected->StartDate()))
            return found;
    }
    return 0;
}

void TavoraChartCtl::mp_KeySelect(KeyStep step)
{
    const long target = mp_lKeyTarget(step);
    if (target < 1)
        return;
    if (target != SelectedGanttItemIndex())
        mp_SelectGanttItem(target);
    mp_ShowItem(target);
    announceSelectedItem(*this, QAccessible::Focus);
}

// Enter on the selected appointment is its double click, with no button (0) and the middle of
// the appointment as the position: a host opens it as it does for the mouse.
void TavoraChartCtl::mp_KeyActivate()
{
    const auto item = mp_oSelectedItem();
    if (!item)
        return;
    const long index = SelectedGanttItemIndex();
    mp_ShowItem(index);
    const float x = float(item->Left() + item->Right()) / 2.0F;
    const float y = float(item->Top() + item->Bottom()) / 2.0F;
    emit GanttItemDblClick(index, x, y, 0);
}

DateTime TavoraChartCtl::mp_dtKeyStep(DateTime date, int steps) const
{
    if (!SnapToGrid())
        return mp_oMath().dtDateAdd(FreeStepInterval, FreeStepFactor * steps, date);
    return mp_dtSnapDate(mp_oMath().dtDateAdd(mp_sGridInterval(), mp_lGridFactor() * steps, date));
}

// The pointer's rules decide what may be moved: the chart must allow editing, and the item the
// kind of movement. A key that has nowhere to go (no row above the first) raises nothing.
void TavoraChartCtl::mp_KeyMoveItem(E_GANTTMOVETYPE moveType, int timeSteps, int rowSteps)
{
    const auto item = mp_oSelectedItem();
    if (!item || !AllowEdit() || !mp_bKeyReachable(*item))
        return;
    const bool stretch = moveType == GMT_STRETCHRIGHT;
    if (stretch ? !item->AllowStretchRight() : item->AllowedMovement() == MT_MOVEMENTDISABLED)
        return;
    const long origin = mp_lRowOf(*item);
    const long target = origin + rowSteps;
    if (origin < 1 || !mp_oRowAt(target))
        return;

    const long index = SelectedGanttItemIndex();
    m_mouse.rowUnderPointer = target;
    if (!mp_bBeginItemMove(moveType, origin))
        return mp_ShowItem(index);
    DateTime start = m_mouse.dragStartDate;
    DateTime end = m_mouse.dragEndDate;
    if (stretch) {
        end = mp_dtKeyStep(end, timeSteps);
    } else if (timeSteps != 0) {
        start = mp_dtKeyStep(start, timeSteps);
        end = start + (m_mouse.dragEndDate - m_mouse.dragStartDate);
    }

    bool cancel = false;
    emit GanttItemMove(moveType, target, start, end, index, cancel);
    if (cancel || !mp_oSelectedItem()) {
        CancelUIOperations();
        return mp_ShowItem(SelectedGanttItemIndex());
    }
    const ItemPlace place = mp_oCheckItemPlace(moveType, start, end);
    if (place.allowed && mp_bCommitItemMove(moveType, start, end)) {
        m_mouse.operation = MouseOperation::Idle;
        mp_ShowItem(SelectedGanttItemIndex());
        return announceSelectedItem(*this, QAccessible::NameChanged);
    }
    // A refused place is told as the pointer tells it: the tool tip of the step, naming what
    // the place collides with, stays above the appointment until the next key.
    m_mouse.operation = MouseOperation::Idle;
    mp_ShowItem(index);
    const auto shown = mp_oSelectedItem();
    if (!shown || place.allowed)
        return;
    const auto row = mp_oRowAt(origin);
    const float y = float(row ? row->Top() : shown->Top());
    const long x = mp_lGetXCoordinateFromDate(stretch ? end : start);
    if (stretch) {
        // The stretch's label keeps its place while the pointer drags; here it goes above the
        // appointment.
        mp_TPStretchingGanttItem(float(x), place.colliding);
        clsToolTipLabel &label = mp_oToolTip();
        label.move(toolTipLeft(double(x), label.width(), mt_TimeLineRight()),
                   toolTipTopWhileDragging(double(y)));
    } else {
        mp_TPMovingGanttItem(float(x), y, start, end, place.colliding);
    }
}

void TavoraChartCtl::mp_ShowItem(long index)
{
    const clsCollectionBase &items = GanttItems()->mp_oEngine();
    if (index < 1 || index > items.m_lCount()) {
        m_redrawScope = RedrawScopeWhole;
        return mp_Paint();
    }
    const auto item = GanttItems()->mp_oAt(index);
    const long row = mp_lRowOf(*item);
    if (row >= 1 && row < FirstVisibleRow())
        setFirstVisibleRow(row);
    // A row below the view comes up as the last row of as many as the view shows now, then one
    // row at a time until its bottom is in view: rows differ in height.
    const long shownRows = LastVisibleRow() - FirstVisibleRow();
    if (row > LastVisibleRow() && shownRows >= 0)
        setFirstVisibleRow(std::max(FirstVisibleRow(), row - shownRows));
    const long rowCount = Rows()->mp_oEngine().m_lCount();
    for (long guard = rowCount; guard > 0 && row > FirstVisibleRow(); --guard) {
        const auto rowObject = mp_oRowAt(row);
        const bool inView = row <= LastVisibleRow() && rowObject->Visible()
                            && rowObject->Bottom() <= mt_ClientAreaBottomMargin();
        if (inView)
            break;
        setFirstVisibleRow(FirstVisibleRow() + 1);
    }
    // The time line moves so that the appointment is in view with a tenth of the view to spare.
    const DateTime span = TimeLineEnd() - TimeLineStart();
    const DateTime spare = span / 10.0;
    if (item->StartDate() < TimeLineStart())
        PositionTimeLine(item->StartDate() - spare);
    else if (item->EndDate() > TimeLineEnd() && span > 0)
        PositionTimeLine(std::min(item->StartDate() - spare,
                                  TimeLineStart() + (item->EndDate() - TimeLineEnd()) + spare));
    m_redrawScope = RedrawScopeWhole;
    mp_Paint();
}
