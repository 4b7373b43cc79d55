#include "render/graphics.h"
#include "render/pixel_rect.h"

#include "render/strokes.h"

#include <QPoint>

#include <array>
#include <cstdlib>
#include <vector>

// Arrow heads and the connector between two boxes.

namespace {

// The way each GRE_ARROWDIRECTION runs from its tip to its base.
constexpr std::array<QPoint, 4> arrowBaseward{
    QPoint(0, 1),  // AWD_UP: the tip is on top
    QPoint(0, -1), // AWD_DOWN
    QPoint(1, 0),  // AWD_LEFT
    QPoint(-1, 0), // AWD_RIGHT
};

// The arrow direction of travel from `from` to `to`, by the longer axis.
int directionOf(const QPoint &from, const QPoint &to)
{
    const QPoint d = to - from;
    if (std::abs(d.x()) >= std::abs(d.y()))
        return d.x() >= 0 ? AWD_RIGHT : AWD_LEFT;
    return d.y() >= 0 ? AWD_DOWN : AWD_UP;
}

// The connector's corners from the right middle of A (or, enhanced, the bottom middle of A) to
// the left middle of B.
std::vector<QPoint> connectorRoute(const QRect &a, const QRect &b, int connectorStyle)
{
    const QPoint start(a.right(), a.center().y());
    const QPoint end(b.left(), b.center().y());
    switch (connectorStyle) {
    case PDS_STRAIGHTLINES:
        return {start, end};
    case PDS_ENHANCED: {
        const QPoint below(a.center().x(), a.bottom());
        return {below, QPoint(below.x(), end.y()), end};
    }
    default: {
        const int middle = (start.x() + end.x()) / 2;
        return {start, QPoint(middle, start.y()), QPoint(middle, end.y()), end};
    }
    }
}

} // namespace

void clsGraphics::DrawArrow(long X, long Y, int ArrowDirection, int ArrowSize, OLE_COLOR Color)
{
    if (ArrowDirection < AWD_UP || ArrowDirection > AWD_RIGHT)
        return;
    const QPoint d = arrowBaseward[size_t(ArrowDirection)];
    const QPoint across(d.y(), d.x());
    const QPoint tip = QPoint(int(X), int(Y)) + d;
    const QPoint base = tip + d * ArrowSize;
    const QPoint corners[] = {tip, base - across * ArrowSize, base + across * ArrowSize};
    std::vector<GRE_POINTTYPE> points;
    for (const QPoint &corner : corners)
        points.push_back({corner.x(), corner.y()});
    DrawPolygon(Color, points, long(points.size()));
}

void clsGraphics::DrawConnectingLines(long AX1, long AY1, long AX2, long AY2, long BX1, long BY1,
                                      long BX2, long BY2, int ConnectorStyle, int ArrowHeads,
                                      int ArrowSize, OLE_COLOR Color, int LineWidth, int DrawStyle)
{
    const std::vector<QPoint> route = connectorRoute(inclusiveRect(AX1, AY1, AX2, AY2),
                                                     inclusiveRect(BX1, BY1, BX2, BY2), ConnectorStyle);
    const QPen pen = chartPen(mp_oColor(Color), DrawStyle, LineWidth);
    for (size_t i = 1; i < route.size(); ++i)
        mp_DrawSegment(route[i - 1].x(), route[i - 1].y(), route[i].x(), route[i].y(), pen);
    const QPoint &first = route.front();
    const QPoint &last = route.back();
    if (ArrowHeads == AH_END || ArrowHeads == AH_BOTH)
        DrawArrow(last.x(), last.y(), directionOf(route[route.size() - 2], last), ArrowSize, Color);
    if (ArrowHeads == AH_START || ArrowHeads == AH_BOTH)
        DrawArrow(first.x(), first.y(), directionOf(route[1], first), ArrowSize, Color);
}
