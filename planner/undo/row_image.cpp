#include "undo/row_image.h"

#include "common/chart_lookup.h"
#include "model/rows.h"

#include <algorithm>

namespace {

std::shared_ptr<clsRow> restoreFields(clsRows &rows, const RowImage &image)
{
    auto row = FindByKey(rows, image.key);
    if (!row) {
        rows.Add(image.key, image.caption, image.mergeRowValues, image.ganttItemContainer,
                 image.styleIndex, image.picture);
        row = FindByKey(rows, image.key);
        if (!row)
            return nullptr; // the chart reported why
    }
    row->setCaption(image.caption);
    row->setTag(image.tag);
    row->setMergeRowValues(image.mergeRowValues);
    row->setGanttItemContainer(image.ganttItemContainer);
    row->setStyleIndex(image.styleIndex);
    row->setPicture(image.picture);
    row->setPictureIndex(image.pictureIndex);
    row->setHeight(image.height);
    return row;
}

} // namespace

RowImage RowImageOf(const clsRow &row)
{
    return {row.Key(),        row.Caption(),    row.Tag(),
            row.MergeRowValues(), row.GanttItemContainer(), row.StyleIndex(),
            row.Picture(),    row.PictureIndex(), row.Height(), row.Index()};
}

void RestoreRows(clsRows &rows, const std::vector<const RowImage *> &images)
{
    // Every restored row goes to the end first, then to its place in the order of the places:
    // a row moved from the end to its place shifts only rows at that place or after it, which
    // are placed later or are not restored at all.
    std::vector<std::pair<long, std::shared_ptr<clsRow>>> placed;
    for (const RowImage *image : images) {
        if (auto row = restoreFields(rows, *image)) {
            rows.MoveRow(row->Index(), rows.Count());
            placed.emplace_back(image->position, std::move(row));
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[position, row] : placed)
        rows.MoveRow(row->Index(), std::clamp(position, 1L, rows.Count()));
}
