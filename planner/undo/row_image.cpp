#include "undo/row_image.h"

#include "common/chart_lookup.h"
#include "model/rows.h"

RowImage RowImageOf(const clsRow &row)
{
    return {row.Key(),        row.Caption(),    row.Tag(),
            row.MergeRowValues(), row.GanttItemContainer(), row.StyleIndex(),
            row.Picture(),    row.PictureIndex(), row.Height()};
}

void RestoreRow(clsRows &rows, const RowImage &image)
{
    auto row = FindByKey(rows, image.key);
    if (!row) {
        rows.Add(image.key, image.caption, image.mergeRowValues, image.ganttItemContainer,
                 image.styleIndex, image.picture);
        row = FindByKey(rows, image.key);
        if (!row)
            return; // the chart reported why
    }
    row->setCaption(image.caption);
    row->setTag(image.tag);
    row->setMergeRowValues(image.mergeRowValues);
    row->setGanttItemContainer(image.ganttItemContainer);
    row->setStyleIndex(image.styleIndex);
    row->setPicture(image.picture);
    row->setPictureIndex(image.pictureIndex);
    row->setHeight(image.height);
}
