#pragma once

#include "control/chart_types.h"

#include <QHash>
#include <QString>

#include <vector>

// The Gantt items of each row, ordered by start date, so a frame asks only for the items of the
// rows on screen that may overlap the visible range instead of walking the whole collection.
// Items with an open start or end follow the visible range; they are always candidates.
class clsRowItemIndex
{
public:
    struct Entry {
        long position = 0; // in the collection
        QString rowKey;
        DateTime start = 0;
        DateTime end = 0;
        bool openEnded = false;
    };

    void rebuild(const std::vector<Entry> &entries);
    // Appends the positions of the items of `rowKey` (letter case ignored) that may overlap
    // [rangeStart, rangeEnd], unordered.
    void appendCandidates(const QString &rowKey, DateTime rangeStart, DateTime rangeEnd,
                          std::vector<long> &positions) const;

private:
    struct Dated {
        DateTime start;
        DateTime end;
        long position;
    };
    struct RowItems {
        std::vector<Dated> byStart;
        DateTime longestSpan = 0;
        std::vector<long> openEnded;
    };

    QHash<QString, RowItems> m_rows;
};
