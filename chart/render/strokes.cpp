#include "render/strokes.h"

#include "model/chart_types.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

constexpr std::array<Qt::PenStyle, 5> penStyles{
    Qt::SolidLine,      // LDS_SOLID
    Qt::DashLine,       // LDS_DASH
    Qt::DotLine,        // LDS_DOT
    Qt::DashDotLine,    // LDS_DASHDOT
    Qt::DashDotDotLine, // LDS_DASHDOTDOT
};

// The pixels from `from` up to, not including, `to` along one axis, as first and count.
std::pair<std::int64_t, std::int64_t> coveredRun(int from, int to)
{
    return from < to ? std::pair(std::int64_t(from), std::int64_t(to) - from)
                     : std::pair(std::int64_t(to) + 1, std::int64_t(from) - to);
}

// The rectangle of `width` by `height` pixels from left, top. Pixels past the largest coordinate
// (a row millions of pixels high) are cut off, so that the rectangle keeps a last pixel.
QRect pixelRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    const auto bounded = [](std::int64_t value) {
        return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max()));
    };
    return QRect(QPoint(bounded(left), bounded(top)),
                 QPoint(bounded(left + width - 1), bounded(top + height - 1)));
}

// A solid horizontal or vertical segment as the rectangle of pixels it covers, as wide as the
// pen: exact on the window, and on a scaled device (a printer) every chart pixel keeps its
// scaled square.
void fillAxisSegment(QPainter &painter, const QPoint &from, const QPoint &to)
{
    const int width = std::max(painter.pen().width(), 1);
    const int side = (width - 1) / 2;
    if (from.y() == to.y()) {
        const auto [first, count] = coveredRun(from.x(), to.x());
        painter.fillRect(pixelRect(first, std::int64_t(from.y()) - side, count, width),
                         painter.pen().brush());
    } else {
        const auto [first, count] = coveredRun(from.y(), to.y());
        painter.fillRect(pixelRect(std::int64_t(from.x()) - side, first, width, count),
                         painter.pen().brush());
    }
}

// With flat caps the painter covers a line from its end with the smaller coordinate along the
// longer axis and leaves out the other end; a segment running the other way needs help.
void strokeSegment(QPainter &painter, const QPoint &from, const QPoint &to)
{
    const QPoint d = to - from;
    const bool alongX = std::abs(d.x()) >= std::abs(d.y());
    const int major = alongX ? d.x() : d.y();
    const int minor = alongX ? d.y() : d.x();
    if (major >= 0) {
        painter.drawLine(from, to);
    } else if (minor == 0 || std::abs(minor) == std::abs(major)) {
        // Horizontal, vertical and 45° lines move one pixel back along themselves.
        const QPoint back(d.x() == 0 ? 0 : (d.x() < 0 ? 1 : -1), d.y() == 0 ? 0 : (d.y() < 0 ? 1 : -1));
        painter.drawLine(from + back, to + back);
    } else {
        // Other slopes: the painter's pixels of the line, with `from` and without `to`.
        constexpr int Far = 1 << 24;
        painter.save();
        const QRegion allowed = painter.hasClipping() ? painter.clipRegion()
                                                      : QRegion(-Far, -Far, 2 * Far, 2 * Far);
        painter.setClipRegion(allowed - QRegion(to.x(), to.y(), 1, 1));
        painter.drawLine(to, from);
        painter.drawLine(from, from + (alongX ? QPoint(1, 0) : QPoint(0, 1)));
        painter.restore();
    }
}

} // namespace

QPen chartPen(const QColor &color, int drawStyle, int width)
{
    const bool known = drawStyle >= LDS_SOLID && drawStyle <= LDS_DASHDOTDOT;
    return QPen(color, std::max(width, 1), known ? penStyles[size_t(drawStyle)] : Qt::SolidLine,
                Qt::FlatCap, Qt::MiterJoin);
}

void drawSegment(QPainter &painter, const QPoint &from, const QPoint &to)
{
    if (from == to)
        return;
    const bool axis = from.x() == to.x() || from.y() == to.y();
    if (axis && painter.pen().style() == Qt::SolidLine)
        fillAxisSegment(painter, from, to);
    else
        strokeSegment(painter, from, to);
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
    if (polygon.size() == 1) {
        painter.fillRect(QRect(polygon[0], QSize(1, 1)), pen.brush());
        return;
    }
    // Each side covers its own first corner.
    for (qsizetype i = 0; i < polygon.size(); ++i)
        drawSegment(painter, polygon[i], polygon[(i + 1) % polygon.size()]);
}
