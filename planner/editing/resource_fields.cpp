/*
 * Moves the resource dialog's fields to and from a chart row. Caption, picture and style map
 * straight onto the row, while the utilization flag is one entry of the add-on data parsed from
 * the row's tag; writing changes only that entry and stores the whole text back.
 */
#include "editing/resource_fields.h"

#include "common/placeholders.h"
#include "model/rows.h"
#include "store/addon_data.h"
#include "summaries/utilization_table.h"

namespace {

const QString UtilizationMode = QString::fromLatin1(UtilizationModeName);

} // namespace

ResourceFields ResourceFieldsOf(const clsRow &row)
{
    // Any stored value other than the text "1" reads as false.
    return {row.Caption(), row.Picture(), row.StyleIndex(),
            clsAddOnData(row.Tag()).Value(UtilizationMode) == QLatin1String("1")};
}

void WriteResourceFields(clsRow &row, const ResourceFields &fields)
{
    clsAddOnData addOnData(row.Tag());
    addOnData.setValue(UtilizationMode,
                       fields.coreTimesOnly ? QStringLiteral("1") : QStringLiteral("0"));
    row.setCaption(fields.name);
    row.setPicture(fields.picture);
    row.setStyleIndex(fields.style);
    row.setTag(addOnData.AddOnData());
}

QString AddResource(clsRows &rows, const ResourceFields &fields)
{
    const QString key = NewGuidKey();
    rows.Add(key, fields.name, true, true, fields.style, fields.picture);
    const auto row = rows.Item(key);
    // An empty key tells the caller that the row was not added.
    if (!row)
        return {}; // the chart reported why
    WriteResourceFields(*row, fields);
    return key;
}
