/*
 * Places a picture one axis at a time: placeAxis gives the landing coordinate, first shown pixel
 * and shown length, and placePicture joins both axes into a source rectangle and target point, or
 * nothing if either fails.
 */
#include "render/picture_placement.h"

#include "model/chart_types.h"
#include "model/numeric_text.h"

namespace {

// One axis: the box from `from` to `to`, a picture `length` long.
struct AxisPlacement {
    long target;
    long sourceOffset;
    long shown;
};

// Alignment values 1, 2, 3 are near, centre and far on both axes.
std::optional<AxisPlacement> placeAxis(long from, long to, long length, long margin, int alignment)
{
    if (alignment == HAL_CENTER)
        margin = 0;
    const long room = to - from;
    // Fits whole: margin plus picture within room; e.g. room 20, length 10, centre lands at from +
    // 5.
    if (room >= length + margin) {
        switch (alignment) {
        case HAL_CENTER:
            return AxisPlacement{from + roundToLong(double(room - length) / 2.0), 0, length};
        case HAL_RIGHT:
            return AxisPlacement{to - length - margin, 0, length};
        default:
            return AxisPlacement{from + margin, 0, length};
        }
    }
    // Otherwise the margin shortens what shows: room 10, margin 2, length 16 shows 8 pixels.
    const long shown = room - margin;
    if (shown < 1)
        return std::nullopt;
    switch (alignment) {
    case HAL_CENTER:
        // Centre crops both ends alike: shown 8 of 16 starts at picture offset 4.
        return AxisPlacement{from, roundToLong(double(length - shown) / 2.0), shown};
    case HAL_RIGHT:
        // Far alignment keeps the picture's last pixels.
        return AxisPlacement{to - shown - margin, length - shown, shown};
    default:
        return AxisPlacement{from + margin, 0, shown};
    }
}

} // namespace

std::optional<PicturePlacement> placePicture(const QSize &size, int horizontal, int vertical,
                                             long xMargin, long yMargin, long left, long top,
                                             long right, long bottom)
{
    const auto x = placeAxis(left, right, size.width(), xMargin, horizontal);
    const auto y = placeAxis(top, bottom, size.height(), yMargin, vertical);
    if (!x || !y)
        return std::nullopt;
    return PicturePlacement{
        QRect(int(x->sourceOffset), int(y->sourceOffset), int(x->shown), int(y->shown)),
        QPoint(int(x->target), int(y->target))};
}
