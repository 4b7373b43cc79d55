#pragma once

#include <QString>

#include <memory>

class clsRow;
class clsRows;

// A resource row as a user action can change it. The row's values under the headings are not
// kept: the timetable file does not hold them either.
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

    friend bool operator==(const RowImage &, const RowImage &) = default;
};

[[nodiscard]] RowImage RowImageOf(const clsRow &row);
// Gives the row with the image's key the image's fields; a row that is gone is added again. It
// comes last: a row not yet saved is written safely only after the saved ones (it takes the next
// free file id while those after it are still to be written with theirs), and a file gives its
// rows back in the order they were first saved, so that is where it would be read back anyway.
void RestoreRow(clsRows &rows, const RowImage &image);
