/*
 * Copies an appointment's values into an OldItemRecord, in the struct's field order.
 */
#include "document/old_item_record.h"

#include "model/gantt_items.h"

OldItemRecord OldItemRecordOf(const clsGanttItem &item)
{
    return {item.Key(),       item.RowKey(),  item.StyleIndex(), item.StartDate(),
            item.EndDate(),   item.PhotoFile(), item.Caption(),    item.Text()};
}
