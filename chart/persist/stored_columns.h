#pragma once

#include "persist/stored_row.h"

#include <QString>
#include <QVariant>

#include <vector>

class clsGanttItem;
class clsLayer;
class clsRow;
class clsRowHeading;
class clsStyle;
class clsTimeBlock;

// How a stored class maps onto the columns of its table, [ID] excepted (every stored object keeps
// that the same way). A column binds the object's value for writing, fetches the stored value of
// a result row (converted as the engine converts it) and applies a fetched value to an object.
// Reading is split into fetch and apply so that a whole file is read before the chart changes;
// load does both at once for objects built apart from the chart.
template <typename T>
struct StoredColumn {
    QString name;
    void (*bind)(const T &object, iRowValues &statement, int position);
    QVariant (*fetch)(const iStoredRow &row, int column);
    void (*apply)(T &object, const QVariant &value);
    void (*load)(T &object, const iStoredRow &row, int column);
};

// In the order of the table's columns after [ID].
[[nodiscard]] const std::vector<StoredColumn<clsRowHeading>> &rowHeadingColumns();
[[nodiscard]] const std::vector<StoredColumn<clsRow>> &rowColumns();
[[nodiscard]] const std::vector<StoredColumn<clsLayer>> &layerColumns();
[[nodiscard]] const std::vector<StoredColumn<clsStyle>> &styleColumns();
[[nodiscard]] const std::vector<StoredColumn<clsGanttItem>> &ganttItemColumns();
[[nodiscard]] const std::vector<StoredColumn<clsTimeBlock>> &timeBlockColumns();
// For each column of ganttItemColumns(), the slot of its text among the texts an item keeps as
// read (clsGanttItem::mp_KeepReadTexts), or -1 for a column read into the item at once.
[[nodiscard]] const std::vector<int> &ganttItemTextSlots();
// Sets the text of such a slot as the column's own loading does.
void setGanttItemText(clsGanttItem &item, int slot, const QString &text);
