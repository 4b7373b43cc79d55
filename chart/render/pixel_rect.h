#pragma once

#include <QRect>

#include <algorithm>

// The rectangle between two corners given in any order, both edges included.
[[nodiscard]] inline QRect inclusiveRect(long X1, long Y1, long X2, long Y2)
{
    return QRect(QPoint(int(std::min(X1, X2)), int(std::min(Y1, Y2))),
                 QPoint(int(std::max(X1, X2)), int(std::max(Y1, Y2))));
}
