#pragma once

#include "korvane_gantt_export.h"

#include <QHash>
#include <QString>

#include <vector>

class clsCollectionBase;
class clsGanttItem;

// The Gantt items of each row, so that a conflict test reads only the items of one row and a
// pointer move never waits on the size of the chart. Rows are told apart by their key without
// regard to letter case, as rows are found everywhere; a question that needs the exact text
// compares the items it gets. Held by the Gantt items collection: an added item or a new RowKey updates
// it in place; any other change of membership (removal, clearing, sorting, moving, batch work)
// moves the collection's change stamp on, and the next question rebuilds it. Dates and layers
// are never held here: the conflict test reads them from the items.
class KORVANE_GANTT_EXPORT clsRowItemIndex
{
public:
    // Positions (1-based, ascending) of the items whose RowKey is `rowKey`, letter case ignored.
    [[nodiscard]] const std::vector<long> &positionsOnRow(const clsCollectionBase &items,
                                                         const QString &rowKey);

    // An item was appended at `position`; `stampBefore` is the collection's stamp before it.
    void appended(const clsCollectionBase &items, quint64 stampBefore, long position,
                  const QString &rowKey);
    // The item at `position` moved from one row to another; the collection is otherwise
    // unchanged.
    void rowChanged(long position, const QString &previousRowKey, const QString &rowKey);
    // Forget everything; the next question rebuilds.
    void invalidate() { m_stamp = 0; }

private:
    void rebuild(const clsCollectionBase &items);
    [[nodiscard]] bool current(const clsCollectionBase &items) const;

    quint64 m_stamp = 0;
    QHash<QString, std::vector<long>> m_rows;
};
