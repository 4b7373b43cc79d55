/*
 * Gives the chart widget an accessibility tree. A factory, installed once, makes a
 * clsChartAccessible for each chart widget. Its child 0 is a time-line part, followed by one part
 * per visible row in view; each row part's children are that row's shown items, sorted by start.
 * Parts are cached by object address in m_parts and registered with QAccessible, checked again
 * through isValid before reuse, and swept when the cache grows large. announceSelectedItem and
 * announceScrolled build events, hand each one to an optional listener and then to QAccessible.
 */
#include "control/chart_accessible.h"

#include "control/accessible_text.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/layers.h"
#include "model/rows.h"

#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <mutex>

namespace {

// Parts kept beyond this number are checked for objects that are gone.
constexpr int PartsBeforePruning = 1024;

// Whether the collection still holds the object: a removed object may live on elsewhere.
template <typename Collection, typename Object>
bool holds(const Collection &collection, const std::shared_ptr<Object> &object)
{
    // Positions run from 1 to the count, and a null object gives 0, which fails the range check.
    // Comparing the object at that position catches an object that was removed or whose stored
    // index now names another slot.
    const long position = object ? object->Index() : 0;
    return position >= 1 && position <= collection.mp_oEngine().m_lCount()
           && collection.mp_oAt(position) == object;
}

// What the parts of the chart share: the control they belong to, and its interface.
class clsChartPart : public QAccessibleInterface
{
public:
    explicit clsChartPart(TavoraChartCtl *chart) : m_chart(chart) {}

    // m_chart is a QPointer, so it becomes null once the chart widget is destroyed. part() relies
    // on this check to decide whether a cached part can be handed out again.
    [[nodiscard]] bool isValid() const override { return m_chart && alive(); }
    [[nodiscard]] QObject *object() const override { return nullptr; }
    [[nodiscard]] QWindow *window() const override
    {
        return m_chart ? m_chart->window()->windowHandle() : nullptr;
    }
    void setText(QAccessible::Text, const QString &) override {}
    [[nodiscard]] QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface *child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // Whether the object the part stands for is still in the chart.
    [[nodiscard]] virtual bool alive() const = 0;

protected:
    [[nodiscard]] clsChartAccessible *chartInterface() const
    {
        // This looks up the chart's own interface through QAccessible. The cast gives null if that
        // interface is not a clsChartAccessible.
        return m_chart ? dynamic_cast<clsChartAccessible *>(
                             QAccessible::queryAccessibleInterface(m_chart.data()))
                       : nullptr;
    }
    [[nodiscard]] QRect screenRect(long left, long top, long right, long bottom) const
    {
        if (!m_chart)
            return {};
        // A rectangle from two corner points includes both: left 10 and right 19 give a width of
        // 10. Intersecting with the chart's screen area clips parts that are partly scrolled out,
        // and a part wholly outside the chart gets an empty rectangle.
        const QRect local{QPoint{int(left), int(top)}, QPoint{int(right), int(bottom)}};
        return QRect(m_chart->mapToGlobal(local.topLeft()), local.size())
            .intersected(QRect(m_chart->mapToGlobal(QPoint(0, 0)), m_chart->size()));
    }

    QPointer<TavoraChartCtl> m_chart;
};

// The heading over the time area: which span the chart shows.
class clsTimeLinePart final : public clsChartPart
{
public:
    using clsChartPart::clsChartPart;

    // The time line exists as long as the chart does, so its validity rests only on m_chart.
    [[nodiscard]] bool alive() const override { return true; }
    [[nodiscard]] QAccessibleInterface *parent() const override { return chartInterface(); }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (!m_chart)
            return {};
        if (t == QAccessible::Name)
            return QStringLiteral("Time line");
        // Description and Value both give the span the chart currently shows.
        if (t == QAccessible::Description || t == QAccessible::Value)
            return accessibleRangeText(m_chart->TimeLineStart(), m_chart->TimeLineEnd(), QLocale());
        return {};
    }
    [[nodiscard]] QRect rect() const override
    {
        if (!m_chart)
            return {};
        return screenRect(m_chart->mt_TimeLineLeft(), m_chart->mt_TopMargin(),
                          m_chart->mt_TimeLineRight(), m_chart->mt_BottomHeadingArea());
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
};

class clsItemPart final : public clsChartPart
{
public:
    clsItemPart(TavoraChartCtl *chart, std::weak_ptr<clsGanttItem> item)
        : clsChartPart(chart), m_item(std::move(item))
    {
    }

    [[nodiscard]] bool alive() const override
    {
        // An item that was destroyed fails the lock, and one removed from the collection fails
        // holds; both make the part invalid.
        return holds(*m_chart->GanttItems(), m_item.lock());
    }
    [[nodiscard]] QAccessibleInterface *parent() const override
    {
        const auto item = m_item.lock();
        const auto chart = chartInterface();
        if (!item || !chart)
            return nullptr;
        const auto rows = m_chart->Rows();
        // The row is found by the item's row key. When no row matches, the chart itself becomes
        // the parent.
        const long row = rows->mp_oEngine().m_lFindIndexByKey(item->RowKey());
        return row >= 1 ? chart->rowPart(rows->mp_oAt(row)) : chart;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        const auto item = m_item.lock();
        if (!item || !m_chart)
            return {};
        if (t == QAccessible::Description)
            return item->Text();
        if (t != QAccessible::Name)
            return {};
        const auto rows = m_chart->Rows();
        const long row = rows->mp_oEngine().m_lFindIndexByKey(item->RowKey());
        // An item whose row key matches no row is named without a resource.
        const QString rowCaption = row >= 1 ? rows->mp_oAt(row)->Caption() : QString();
        return accessibleItemName(item->Caption(), rowCaption, item->StartDate(), item->EndDate(),
                                  QLocale());
    }
    [[nodiscard]] QRect rect() const override
    {
        const auto item = m_item.lock();
        if (!item || !item->Visible())
            return {};
        // Uses the item's trimmed left and right edges with its top and bottom; a hidden item has
        // no rectangle.
        return screenRect(item->LeftTrim(), item->Top(), item->RightTrim(), item->Bottom());
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto item = m_item.lock();
        if (!item || !m_chart)
            return state;
        state.focusable = true;
        state.selectable = true;
        state.invisible = !item->Visible();
        // A matching index alone could belong to another item once items shift. alive() confirms
        // that this item still sits at its own index.
        state.selected = m_chart->SelectedGanttItemIndex() == item->Index() && alive();
        state.focused = state.selected && m_chart->hasFocus();
        return state;
    }

private:
    std::weak_ptr<clsGanttItem> m_item;
};

class clsRowPart final : public clsChartPart
{
public:
    clsRowPart(TavoraChartCtl *chart, std::weak_ptr<clsRow> row)
        : clsChartPart(chart), m_row(std::move(row))
    {
    }

    [[nodiscard]] bool alive() const override
    {
        return holds(*m_chart->Rows(), m_row.lock());
    }
    [[nodiscard]] const std::weak_ptr<clsRow> &row() const { return m_row; }
    [[nodiscard]] QAccessibleInterface *parent() const override { return chartInterface(); }
    // The item list is rebuilt on every call, so the count always follows the current items and
    // layers.
    [[nodiscard]] int childCount() const override { return int(items().size()); }
    [[nodiscard]] QAccessibleInterface *child(int index) const override
    {
        const auto shown = items();
        const auto chart = chartInterface();
        if (!chart || index < 0 || index >= int(shown.size()))
            return nullptr;
        return chart->itemPart(shown[std::size_t(index)]);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto shown = items();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // The comparison works because part() returns the same cached interface for an item
            // while it stays valid. Each child call rebuilds the item list, so this loop costs a
            // rebuild per item.
            if (this->child(int(i)) == child)
                return int(i);
        }
        return -1;
    }
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *part = child(i);
            if (part && part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        const auto row = m_row.lock();
        if (!row || t != QAccessible::Name)
            return {};
        // A blank caption falls back to the row key, so a row is never read out without a name.
        return row->Caption().trimmed().isEmpty() ? row->Key() : row->Caption();
    }
    [[nodiscard]] QRect rect() const override
    {
        const auto row = m_row.lock();
        if (!row || !m_chart || !row->Visible())
            return {};
        // A row spans the chart's whole width, from 0 to width minus one.
        return screenRect(0, row->Top(), m_chart->width() - 1, row->Bottom());
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::List; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto row = m_row.lock();
        state.invisible = !row || !row->Visible();
        state.readOnly = true;
        return state;
    }

private:
    [[nodiscard]] std::vector<std::shared_ptr<clsGanttItem>> items() const
    {
        const auto row = m_row.lock();
        const auto chart = chartInterface();
        // The list is empty when the row is gone or the chart has no interface of this class.
        return row && chart ? chart->itemsOn(*row) : std::vector<std::shared_ptr<clsGanttItem>>{};
    }

    std::weak_ptr<clsRow> m_row;
};

AccessibleAnnouncementListener &announcementListener()
{
    // A function-local static, so it is created on first use.
    static AccessibleAnnouncementListener listener;
    return listener;
}

QAccessibleInterface *chartFactory(const QString &className, QObject *object)
{
    // Only widgets whose class name matches get this interface; every other object is left to
    // other factories.
    if (className == QLatin1String("TavoraChartCtl") && object && object->isWidgetType())
        return new clsChartAccessible(static_cast<TavoraChartCtl *>(object));
    return nullptr;
}

} // namespace

clsChartAccessible::clsChartAccessible(TavoraChartCtl *chart)
    : QAccessibleWidget(chart, QAccessible::Client)
{
}

clsChartAccessible::~clsChartAccessible()
{
    // Deletes every part still registered, so no part outlives the chart's interface in the
    // QAccessible registry.
    for (const QAccessible::Id id : std::as_const(m_parts))
        QAccessible::deleteAccessibleInterface(id);
}

TavoraChartCtl *clsChartAccessible::chart() const
{
    return static_cast<TavoraChartCtl *>(widget());
}

QString clsChartAccessible::text(QAccessible::Text t) const
{
    // These defaults apply only while the widget has no accessible name or description of its own.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return QStringLiteral("Chart");
    if (t == QAccessible::Help && widget()->accessibleDescription().isEmpty())
        return QStringLiteral("Arrow keys, Home and End select an appointment, Enter opens it; "
                              "Alt with an arrow moves it, Alt+Shift with Left or Right moves "
                              "its end.");
    return QAccessibleWidget::text(t);
}

std::vector<std::shared_ptr<clsRow>> clsChartAccessible::rowsInView() const
{
    std::vector<std::shared_ptr<clsRow>> rows;
    const TavoraChartCtl *control = chart();
    const auto &all = control->Rows();
    const long count = all->mp_oEngine().m_lCount();
    // The loop is clamped to positions 1 to count, and hidden rows are skipped. A row's child
    // index is therefore its place among the visible rows in view, plus one for the time line.
    for (long r = std::max(control->FirstVisibleRow(), 1L);
         r <= std::min(control->LastVisibleRow(), count); ++r) {
        const auto row = all->mp_oAt(r);
        if (row->Visible())
            rows.push_back(row);
    }
    return rows;
}

// The appointments drawn on the row: on a shown layer the pointer can reach.
std::vector<std::shared_ptr<clsGanttItem>> clsChartAccessible::itemsOn(const clsRow &row) const
{
    const TavoraChartCtl *control = chart();
    std::vector<std::shared_ptr<clsGanttItem>> items;
    for (const long index : control->GanttItems()->mp_ItemsOnRow(row.Key())) {
        const auto item = control->GanttItems()->mp_oAt(index);
        // An item whose layer does not resolve counts as shown.
        const auto layer = control->Layers()->mp_oResolveLayer(item->LayerIndex());
        if (item->Visible() && (!layer || layer->Visible()))
            items.push_back(item);
    }
    // A stable sort keeps the order from mp_ItemsOnRow for items with the same start.
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) {
        return a->StartDate() < b->StartDate();
    });
    return items;
}

QAccessibleInterface *
clsChartAccessible::part(const void *object,
                         const std::function<QAccessibleInterface *()> &make) const
{
    // The cache key is the object's address, so a found entry must be checked before it is reused.
    if (const auto found = m_parts.constFind(object); found != m_parts.constEnd()) {
        QAccessibleInterface *known = QAccessible::accessibleInterface(*found);
        // A part whose object is gone may share its address with a new object.
        if (known && known->isValid())
            return known;
        // The stale part is unregistered before a new one is made for the same address.
        QAccessible::deleteAccessibleInterface(*found);
        m_parts.erase(found);
    }
    // Above 1024 entries, every call sweeps the whole cache and deletes each invalid part. If all
    // parts are still valid, the cache stays above the limit and the sweep repeats on later calls.
    if (m_parts.size() > PartsBeforePruning) {
        for (auto it = m_parts.begin(); it != m_parts.end();) {
            QAccessibleInterface *known = QAccessible::accessibleInterface(*it);
            if (known && known->isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(*it);
            it = m_parts.erase(it);
        }
    }
    QAccessibleInterface *made = make();
    // Registration returns the Id kept in the cache. QAccessible holds the interface until
    // deleteAccessibleInterface is called with that Id.
    m_parts.insert(object, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface *clsChartAccessible::rowPart(const std::shared_ptr<clsRow> &row) const
{
    if (!row)
        return nullptr;
    // The factory runs only when no valid part is cached for this row, so repeated calls return
    // the same interface.
    return part(row.get(), [&] { return new clsRowPart(chart(), row); });
}

QAccessibleInterface *clsChartAccessible::itemPart(const std::shared_ptr<clsGanttItem> &item) const
{
    if (!item)
        return nullptr;
    return part(item.get(), [&] { return new clsItemPart(chart(), item); });
}

int clsChartAccessible::childCount() const
{
    // The extra one is the time-line part at index 0.
    return 1 + int(rowsInView().size());
}

QAccessibleInterface *clsChartAccessible::child(int index) const
{
    if (index == 0)
        return part(this, [&] { return new clsTimeLinePart(chart()); });
    const auto rows = rowsInView();
    if (index < 1 || index > int(rows.size()))
        return nullptr;
    // Indexes 1 and up map to rows in view shifted down by one: child 1 is the first row.
    return rowPart(rows[std::size_t(index - 1)]);
}

int clsChartAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Any time-line part reports index 0.
    if (dynamic_cast<const clsTimeLinePart *>(child))
        return 0;
    const auto *row = dynamic_cast<const clsRowPart *>(child);
    if (!row)
        return -1;
    const auto rows = rowsInView();
    // Rows are matched by the locked pointer. A row part whose row has left the view or been
    // destroyed gives -1.
    const auto at = std::find(rows.begin(), rows.end(), row->row().lock());
    return at == rows.end() ? -1 : int(at - rows.begin()) + 1;
}

QAccessibleInterface *clsChartAccessible::childAt(int x, int y) const
{
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *part = child(i);
        if (part && part->rect().contains(x, y))
            return part;
    }
    return nullptr;
}

QAccessibleInterface *clsChartAccessible::focusChild() const
{
    TavoraChartCtl *control = chart();
    const auto items = control->GanttItems();
    const long selected = control->SelectedGanttItemIndex();
    // There is no focus child unless the chart has focus and the selected index lies within the
    // items.
    if (!control->hasFocus() || selected < 1 || selected > items->mp_oEngine().m_lCount())
        return nullptr;
    const auto item = items->mp_oAt(selected);
    // A hidden selected item is not reported as focused.
    return item->Visible() ? itemPart(item) : nullptr;
}

void installChartAccessibility()
{
    static std::once_flag installed;
    // call_once installs the factory a single time, even when several threads call this.
    std::call_once(installed, [] { QAccessible::installFactory(chartFactory); });
}

namespace {

clsChartAccessible *interfaceOf(TavoraChartCtl &chart)
{
    return dynamic_cast<clsChartAccessible *>(QAccessible::queryAccessibleInterface(&chart));
}

void announce(QAccessibleEvent &announcement)
{
    // An empty listener is skipped; the event still goes to QAccessible.
    if (const auto &listener = announcementListener())
        listener(announcement);
    QAccessible::updateAccessibility(&announcement);
}

} // namespace

// A key press or a scroll is rare enough to be told whether or not a tool listens.
void announceSelectedItem(TavoraChartCtl &chart, QAccessible::Event event)
{
    clsChartAccessible *iface = interfaceOf(chart);
    // Nothing is announced when the chart has no interface of this class.
    if (!iface)
        return;
    const auto items = chart.GanttItems();
    const long selected = chart.SelectedGanttItemIndex();
    // A selection index of 0, or one past the count, announces nothing.
    if (selected < 1 || selected > items->mp_oEngine().m_lCount())
        return;
    // itemPart reuses the cached part, so a tool sees the same interface across announcements.
    QAccessibleEvent announcement(iface->itemPart(items->mp_oAt(selected)), event);
    announce(announcement);
}

void announceScrolled(TavoraChartCtl &chart, bool timeLineMoved)
{
    clsChartAccessible *iface = interfaceOf(chart);
    if (!iface)
        return;
    // Rows may have come into or left the view, so the chart as a whole reports that its visible
    // data changed.
    QAccessibleEvent rows(&chart, QAccessible::VisibleDataChanged);
    announce(rows);
    if (!timeLineMoved)
        return;
    // child(0) makes the time-line part on first use, so the description change can be sent even
    // if no tool has asked for it before.
    QAccessibleEvent timeLine(iface->child(0), QAccessible::DescriptionChanged);
    announce(timeLine);
}

void setAccessibleAnnouncementListener(AccessibleAnnouncementListener listener)
{
    // Replaces any earlier listener; passing an empty one stops the forwarding.
    announcementListener() = std::move(listener);
}
