#include "summaries/week_bands.h"

std::array<QRect, 7> WeekBandRects(const QRect &area)
{
    // Edges are computed from the area's own size so that rounding never leaves a gap.
    const auto x = [&](int part) { return area.left() + area.width() * part / 2; };
    const auto y = [&](int part) { return area.top() + area.height() * part / 6; };
    const auto rect = [&](int column, int firstSixth, int sixths) {
        return QRect(QPoint(x(column), y(firstSixth)),
                     QPoint(x(column + 1) - 1, y(firstSixth + sixths) - 1));
    };
    return {rect(0, 0, 2), rect(0, 2, 2), rect(0, 4, 2),
            rect(1, 0, 2), rect(1, 2, 2), rect(1, 4, 1), rect(1, 5, 1)};
}
