#pragma once

#include <QString>

#include <vector>

class clsRow;
class clsRows;

// A resource row as a user action can change it, with its place among the rows. The row's values
// under the headings are not kept: the timetable file does not hold them either.
struct RowImage {
    QString key;
    QString caption;
    QString tag;
    bool mergeRowValues = false;
    bool ganttItemContainer = true;
    QString styleIndex;
    QString picture;
    long pictureIndex = 0;
    long height = 0;
    long position = 0;

    friend bool operator==(const RowImage &, const RowImage &) = default;
};

[[nodiscard]] RowImage RowImageOf(const clsRow &row);
// Gives the rows with the images' keys the images' fields and puts each at its image's place; a
// row that is gone is added again. The other rows keep their order.
void RestoreRows(clsRows &rows, const std::vector<const RowImage *> &images);
