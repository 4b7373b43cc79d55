#include "render/graphics.h"

#include "render/strokes.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

// Lines, rectangles and polygons of the drawing surface.

void clsGraphics::DrawLine(long X1, long Y1, long X2, long Y2, int Style, OLE_COLOR Color,
                           int DrawStyle, int Width, bool CreatePens)
{
    // A pen made for the call stands in for the current pen only during the call.
    const QPen pen = CreatePens ? chartPen(mp_oColor(Color), DrawStyle, Width) : m_pen;
    switch (Style) {
    case LT_NORMAL:
        mp_DrawSegment(X1, Y1, X2, Y2, pen);
        return;
    case LT_BORDER:
        mp_DrawRectangle(X1, Y1, X2, Y2, pen, std::nullopt);
        return;
    case LT_FILLED:
        mp_DrawRectangle(X1, Y1, X2, Y2, pen, mp_oColor(Color));
        return;
    default:
        return;
    }
}

void clsGraphics::DrawPolygon(OLE_COLOR Color, const std::vector<GRE_POINTTYPE> &Points, long Len)
{
    const long count = std::clamp(Len, 0L, long(Points.size()));
    QPainter *device = count > 0 ? mp_lHdc() : nullptr;
    if (!device)
        return;
    QPolygon polygon;
    for (long i = 0; i < count; ++i)
        polygon << QPoint(int(Points[size_t(i)].x), int(Points[size_t(i)].Y));
    drawClosedPolygon(*device, polygon, chartPen(mp_oColor(Color), LDS_SOLID, 1), mp_oColor(Color));
}

// The segment from (X1, Y1) up to, not including, (X2, Y2).
void clsGraphics::mp_DrawSegment(long X1, long Y1, long X2, long Y2, const QPen &pen)
{
    if (!LineIntersection(X1, Y1, X2, Y2))
        return;
    QPainter *device = mp_lHdc();
    if (!device)
        return;
    device->setPen(pen);
    drawSegment(*device, QPoint(int(X1), int(Y1)), QPoint(int(X2), int(Y2)));
}

// The closed outline through the four corners, filled inside when `fill` is given.
void clsGraphics::mp_DrawRectangle(long X1, long Y1, long X2, long Y2, const QPen &pen,
                                   const std::optional<QColor> &fill)
{
    if (!RectangleIntersection(X1, Y1, X2, Y2))
        return;
    QPainter *device = mp_lHdc();
    if (!device)
        return;
    const QPolygon corners({QPoint(int(X1), int(Y1)), QPoint(int(X2), int(Y1)),
                            QPoint(int(X2), int(Y2)), QPoint(int(X1), int(Y2))});
    drawClosedPolygon(*device, corners, pen, fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
}
