/*
 * The shared body of the public collections around their engine. Every member runs inside mp_Trap
 * under a source such as "KorvaneGanttControl.clsLayers.Remove". A failure goes to the owning
 * model's report, or is thrown as ChartError when no model is attached. A shared link lets the
 * objects reach their collection and model, and it is emptied when the collection dies. Removal
 * records objects for the next save (persisted collections only), lets the engine remove them,
 * runs the class's cascade and then redraws, in that order.
 */
#include "model/keyed_collection.h"

#include "model/chart_model.h"

#include <algorithm>

namespace {
// A persisted collection's Remove first looks the object up with this number for every failure.
const clsCollectionBase::ErrorNumbers LookupBeforeRemoval{50000, 50000, 50000, 50000};
} // namespace

// The source strings are built from m_traits, which is declared, and so initialised, before them.
clsKeyedCollectionBase::clsKeyedCollectionBase(const Traits &traits)
    : m_traits(traits), m_engine(QString::fromLatin1(traits.objectName)),
      m_link(std::make_shared<clsCollectionLink>()),
      m_sourceAdd(mp_sSource("Add")), m_sourceClear(mp_sSource("Clear")),
      m_sourceCount(mp_sSource("Get Count")), m_sourceItem(mp_sSource("Get Item")),
      m_sourceRemove(mp_sSource("Remove"))
{
    // The link is shared with every object the collection creates, so objects reach their
    // collection through it.
    m_link->collection = this;
}

clsKeyedCollectionBase::~clsKeyedCollectionBase()
{
    // Objects the host still holds outlive their collection; they must not reach it any more.
    m_link->collection = nullptr;
    m_link->model = nullptr;
}

void clsKeyedCollectionBase::mp_SetOwner(clsChartModel *owner)
{
    m_link->model = owner;
    m_engine.setOwner(owner);
}

QString clsKeyedCollectionBase::mp_sSource(const char *member) const
{
    return QStringLiteral("KorvaneGanttControl.") + QLatin1String(m_traits.className)
           + QLatin1Char('.') + QLatin1String(member);
}

void clsKeyedCollectionBase::mp_Report(long number, const QString &description,
                                       const QString &source) const
{
    // A collection without a model throws. With a model, the model decides how the error is
    // reported.
    if (!m_link->model)
        throw ChartError(number, description, source);
    m_link->model->mp_ReportError(number, description, source);
}

void clsKeyedCollectionBase::mp_Redraw() const
{
    if (m_link->model)
        m_link->model->mp_RedrawIfAutomatic();
}

long clsKeyedCollectionBase::Count()
{
    return mp_Trap(m_sourceCount, [this] { return m_engine.m_lCount(); });
}

clsKeyedCollectionBase::ObjectPtr clsKeyedCollectionBase::mp_oItem(const QString &address)
{
    return mp_Trap(m_sourceItem, [&] { return m_engine.m_oItem(address, m_traits.itemErrors); });
}

void clsKeyedCollectionBase::mp_Remove(const QString &address,
                                       const std::function<void(const ObjectPtr &)> &cascade)
{
    mp_Trap(m_sourceRemove, [&] {
        // The object the address names, taken before the engine closes the gap.
        const long position = m_engine.m_lReturnIndex(address, false);
        // An address that does not resolve leaves no candidate, so no cascade and no redraw
        // follow.
        const ObjectPtr candidate = position >= 1 && position <= m_engine.m_lCount()
                                        ? m_engine.m_oReturnArrayElement(position)
                                        : nullptr;
        if (m_traits.persisted) {
            // The object is recorded before m_Remove runs. A lookup failure is reported under
            // Remove's source with LookupBeforeRemoval's number.
            if (const ObjectPtr found = m_engine.m_oItem(address, LookupBeforeRemoval))
                mp_RecordRemoved(found);
        }
        // A failed removal ends the member: the cascades below act on the removed object only.
        if (!m_engine.m_Remove(address, m_traits.removeErrors) || !candidate)
            return;
        cascade(candidate);
        mp_Redraw();
    });
}

void clsKeyedCollectionBase::mp_RemoveAt(std::vector<long> positions,
                                         const std::function<void()> &cascade)
{
    mp_Trap(m_sourceRemove, [&] {
        const long count = m_engine.m_lCount();
        // For example, with Count 6, {5, 2, 2, 0, 9} becomes {5, 2, 2}. Sorting and unique then
        // leave {2, 5}.
        std::erase_if(positions, [count](long p) { return p < 1 || p > count; });
        std::sort(positions.begin(), positions.end());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        if (positions.empty())
            return;
        // Objects are recorded before the removal, while the positions still name them.
        if (m_traits.persisted) {
            for (const long p : positions)
                mp_RecordRemoved(m_engine.m_oReturnArrayElement(p));
        }
        // The engine removes all positions in one call. The cascade and the redraw then run once
        // for the whole batch.
        m_engine.m_RemovePositions(positions);
        cascade();
        mp_Redraw();
    });
}

void clsKeyedCollectionBase::mp_Clear(const std::function<void()> &cascade)
{
    mp_Trap(m_sourceClear, [&] {
        m_engine.m_Clear();
        cascade();
        mp_Redraw();
    });
}

void clsKeyedCollectionBase::mp_SortRange(const char *member, long rowValueIndex,
                                          const QString &propertyName, bool descending,
                                          int sortType, long startIndex, long endIndex)
{
    mp_Trap(mp_sSource(member), [&] {
        const long count = m_engine.m_lCount();
        // For example, startIndex -1 and endIndex 4 on 10 objects sort positions 1..4.
        const long first = startIndex == -1 ? 1 : startIndex;
        const long last = endIndex == -1 ? count : endIndex;
        const auto inRange = [count](long p) { return p >= 1 && p <= count; };
        if (count == 0 || !inRange(first) || !inRange(last) || first == last)
            return;
        // A positive rowValueIndex sorts by that row value instead of by a property.
        if (rowValueIndex > 0)
            m_engine.m_SortRowValues(rowValueIndex, propertyName, descending, sortType, first, last);
        else
            m_engine.m_Sort(propertyName, descending, sortType, first, last);
    });
}

void clsKeyedCollectionBase::mp_Move(const char *member, long origin, long destination)
{
    mp_Trap(mp_sSource(member), [&] {
        const long count = m_engine.m_lCount();
        // Any bound outside 1..Count, or equal bounds, returns without a report.
        if (origin < 1 || origin > count || destination < 1 || destination > count
            || origin == destination)
            return;
        m_engine.m_lCopyAndMoveItems(origin, destination);
    });
}
