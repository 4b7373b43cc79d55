#include "render/strokes.h"

#include "control/chart_types.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

constexpr std::array<Qt::PenStyle, 5> penStyles{
    Qt::SolidLine,      // LDS_SOLID
    Qt::DashLine,       // LDS_DASH
    Qt::DotLine,        // LDS_DOT
    Qt::DashDotLine,    // LDS_DASHDOT
    Qt::DashDotDotLine, // LDS_DASHDOTDOT
};

} // namespace

QPen chartPen(const QColor &color, int drawStyle, int width)
{
    const bool known = drawStyle >= LDS_SOLID && drawStyle <= LDS_DASHDOTDOT;
    return QPen(color, std::max(width, 1), known ? penStyles[size_t(drawStyle)] : Qt::SolidLine,
                Qt::FlatCap, Qt::MiterJoin);
}

void drawSegment(QPainter &painter, const QPoint &from, const QPoint &to)
{
    // With flat caps the painter leaves out the end with the larger coordinate along the longer
    // axis. A segment running the other way is moved one pixel back along itself so that its
    // own end is the one left out: exact for the horizontal, vertical and 45° lines the chart
    // draws.
    const QPoint d = to - from;
    const int major = std::abs(d.x()) >= std::abs(d.y()) ? d.x() : d.y();
    QPoint shift;
    if (major < 0) {
        const double length = -major;
        shift = QPoint(-int(std::lround(d.x() / length)), -int(std::lround(d.y() / length)));
    }
    painter.drawLine(from + shift, to + shift);
}

void drawClosedPolygon(QPainter &painter, const QPolygon &polygon, const QPen &pen,
                       const QBrush &brush)
{
    if (polygon.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(polygon, Qt::WindingFill);
    painter.setPen(pen);
    // Each side covers its own first corner.
    for (qsizetype i = 0; i < polygon.size(); ++i)
        drawSegment(painter, polygon[i], polygon[(i + 1) % polygon.size()]);
    if (polygon.size() == 1)
        painter.drawPoint(polygon[0]);
}
