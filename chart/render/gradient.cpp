#include "render/gradient.h"

#include "model/chart_types.h"
#include "model/numeric_text.h"
#include "render/graphics.h"
#include "render/pixel_rect.h"

#include <QPainter>

#include <algorithm>

namespace {

int blend(int start, int end, long i, long n)
{
    return int(roundToLong(double(i) * double(end - start) / double(n) + double(start)));
}

} // namespace

QColor gradientColor(const QColor &start, const QColor &end, long i, long n)
{
    if (n == 0)
        return start;
    return QColor(blend(start.red(), end.red(), i, n), blend(start.green(), end.green(), i, n),
                  blend(start.blue(), end.blue(), i, n));
}

// Horizontal: for i = 0 … X2 − X1 the column X1 + i from Y1 up to Y2 in step i's colour.
// Vertical: the rows likewise. A reversed box draws nothing; only the visible steps are drawn.
void clsGraphics::GradientFill(long X1, long Y1, long X2, long Y2, OLE_COLOR StartColor,
                               OLE_COLOR EndColor, int GradientType)
{
    const bool horizontal = GradientType == GDT_HORIZONTAL;
    if (!horizontal && GradientType != GDT_VERTICAL)
        return;
    const long steps = horizontal ? X2 - X1 : Y2 - Y1;
    if (steps < 0)
        return;
    const QRect visible = mp_oVisibleRect(inclusiveRect(X1, Y1, X2, Y2));
    if (visible.isEmpty())
        return;
    QPainter *device = mp_lHdc();
    if (!device)
        return;
    const QColor start = mp_oColor(StartColor);
    const QColor end = mp_oColor(EndColor);
    const long origin = horizontal ? X1 : Y1;
    const long first = std::max(0L, (horizontal ? visible.left() : visible.top()) - origin);
    const long last = std::min(steps, (horizontal ? visible.right() : visible.bottom()) - origin);
    // Each step is a line from one edge up to, not including, the other: a strip one pixel wide.
    for (long i = first; i <= last; ++i) {
        const QColor color = gradientColor(start, end, i, steps);
        const int at = int(origin + i);
        if (horizontal)
            device->fillRect(QRect(at, int(Y1), 1, int(Y2 - Y1)), color);
        else
            device->fillRect(QRect(int(X1), at, int(X2 - X1), 1), color);
    }
}
