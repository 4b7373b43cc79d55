#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where a picture of `size` goes in the box (box.left … right, top … bottom, given as the
// four values of a styled box) by GRE_HORIZONTALALIGNMENT / GRE_VERTICALALIGNMENT and margins:
// the part of the picture shown and the point it is copied to. A centred alignment ignores its
// margin; a picture too large for the box is cropped to its left, middle or right part (top,
// middle or bottom). Nothing when less than one pixel would show.
struct PicturePlacement {
    QRect source;
    QPoint target;
};
[[nodiscard]] std::optional<PicturePlacement> placePicture(const QSize &size, int horizontal,
                                                           int vertical, long xMargin,
                                                           long yMargin, long left, long top,
                                                           long right, long bottom);
