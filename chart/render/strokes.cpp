#include "render/strokes.h"

#include "control/chart_types.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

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

namespace {

// The pixels from `from` up to, not including, `to` along one axis: [first, last].
std::pair<int, int> coveredRange(int from, int to)
{
    return from < to ? std::pair(from, to - 1) : std::pair(to + 1, from);
}

} // namespace

void drawSegment(QPainter &painter, const QPoint &from, const QPoint &to)
{
    const QPen pen = painter.pen();
    if (from == to)
        return;
    // A solid horizontal or vertical segment is the rectangle of pixels it covers, as wide as
    // the pen: exact on the window, and on a scaled device (a printer) every chart pixel keeps
    // its scaled square.
    if (pen.style() == Qt::SolidLine && (from.x() == to.x() || from.y() == to.y())) {
        const int width = std::max(pen.width(), 1);
        const int side = (width - 1) / 2;
        QRect covered;
        if (from.y() == to.y()) {
            const auto [first, last] = coveredRange(from.x(), to.x());
            covered = QRect(first, from.y() - side, last - first + 1, width);
        } else {
            const auto [first, last] = coveredRange(from.y(), to.y());
            covered = QRect(from.x() - side, first, width, last - first + 1);
        }
        painter.fillRect(covered, pen.brush());
        return;
    }
    // With flat caps the painter covers a segment from its end with the smaller coordinate along
    // the longer axis and leaves out the other end.
    const QPoint d = to - from;
    const bool alongX = std::abs(d.x()) >= std::abs(d.y());
    const int major = alongX ? d.x() : d.y();
    if (major >= 0) {
        painter.drawLine(from, to);
        return;
    }
    // Running the other way, a horizontal, vertical or 45° segment moves one pixel back along
    // itself, so that its own end is the one left out.
    const int minor = alongX ? d.y() : d.x();
    if (minor == 0 || std::abs(minor) == std::abs(major)) {
        const QPoint back(d.x() == 0 ? 0 : (d.x() < 0 ? 1 : -1), d.y() == 0 ? 0 : (d.y() < 0 ? 1 : -1));
        painter.drawLine(from + back, to + back);
        return;
    }
    // Any other slope: the painter's pixels of the segment, with `from` and without `to`.
    painter.save();
    const QRegion allowed = painter.hasClipping() ? painter.clipRegion()
                                                  : QRegion(QRect(-(1 << 24), -(1 << 24), 1 << 25, 1 << 25));
    painter.setClipRegion(allowed - QRegion(to.x(), to.y(), 1, 1));
    painter.drawLine(to, from);
    painter.drawLine(from, from + (alongX ? QPoint(1, 0) : QPoint(0, 1)));
    painter.restore();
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
