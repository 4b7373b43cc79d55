#pragma once

#include <QString>

class clsRow;
class clsRows;

// What the resource dialog shows of a resource row.
struct ResourceFields {
    QString name;
    QString picture;
    QString style;
    // Only the core times count for the resource's utilization ("$UTILIZMODE" "1").
    bool coreTimesOnly = false;
};

[[nodiscard]] ResourceFields ResourceFieldsOf(const clsRow &row);

// Caption, picture, style and "$UTILIZMODE" ("1" or "0"); the row's other add-on entries stay.
void WriteResourceFields(clsRow &row, const ResourceFields &fields);

// Appends a resource with a new key that merges its row values and holds appointments; its key,
// or the empty text when the chart refused it (and reported why).
QString AddResource(clsRows &rows, const ResourceFields &fields);
