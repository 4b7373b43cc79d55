#include "render/hatch.h"

#include "model/chart_types.h"
#include "render/graphics.h"
#include "render/pixel_rect.h"
#include "render/strokes.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// Smallest k ≥ 0 with first + k·step ≥ at least.
long firstStepFrom(long first, long step, long atLeast)
{
    if (first >= atLeast)
        return 0;
    return (atLeast - first + step - 1) / step;
}

long floorDiv(long a, long b)
{
    return long(std::floor(double(a) / double(b)));
}

struct Box {
    long x1, y1, x2, y2;
};

// Lines y = Y1 + k·f (k ≥ 1, y ≤ Y2) from X1 to X2, anchored to the box's top.
void addHorizontalLines(const Box &b, long f, const QRect &v, HatchGeometry &out)
{
    const long from = std::max(b.x1, long(v.left()));
    const long to = std::min(b.x2, long(v.right()) + 1);
    if (from >= to)
        return;
    const long last = std::min(b.y2, long(v.bottom()));
    for (long y = b.y1 + f * std::max(1L, firstStepFrom(b.y1, f, v.top())); y <= last; y += f)
        out.lines.emplace_back(int(from), int(y), int(to), int(y));
}

// Lines x = X1 + k·f (k ≥ 1, x ≤ X2) from Y1 to Y2, anchored to the box's left.
void addVerticalLines(const Box &b, long f, const QRect &v, HatchGeometry &out)
{
    const long from = std::max(b.y1, long(v.top()));
    const long to = std::min(b.y2, long(v.bottom()) + 1);
    if (from >= to)
        return;
    const long last = std::min(b.x2, long(v.right()));
    for (long x = b.x1 + f * std::max(1L, firstStepFrom(b.x1, f, v.left())); x <= last; x += f)
        out.lines.emplace_back(int(x), int(from), int(x), int(to));
}

// Lines x + y = k·f, anchored to absolute coordinates. In the box a line starts at
// (max(X1, c − Y2), …) and ends before x = min(X2, c − Y1); only the visible x range is kept.
void addUpwardDiagonals(const Box &b, long f, const QRect &v, HatchGeometry &out)
{
    const long kFirst = std::max(floorDiv(b.x1 + b.y1, f) + 1, floorDiv(v.left() + v.top() - 1, f) + 1);
    const long kLast = std::min(floorDiv(b.x2 + b.y2, f), floorDiv(long(v.right()) + v.bottom(), f));
    for (long k = kFirst; k <= kLast; ++k) {
        const long c = k * f;
        const long from = std::max({b.x1, c - b.y2, long(v.left()), c - long(v.bottom())});
        const long to = std::min({b.x2, c - b.y1, long(v.right()) + 1, c - long(v.top()) + 1});
        if (from < to)
            out.lines.emplace_back(int(from), int(c - from), int(to), int(c - to));
    }
}

// Lines y = x + k·f, anchored to absolute coordinates; a line runs from
// x = max(X1, Y1 − c) to before x = min(X2, Y2 − c).
void addDownwardDiagonals(const Box &b, long f, const QRect &v, HatchGeometry &out)
{
    const long kFirst = std::max(floorDiv(b.y1 - b.x2, f) + 1, floorDiv(v.top() - v.right() - 1L, f) + 1);
    const long kLast = std::min(floorDiv(b.y2 - b.x1, f), floorDiv(long(v.bottom()) - v.left(), f));
    for (long k = kFirst; k <= kLast; ++k) {
        const long c = k * f;
        const long from = std::max({b.x1, b.y1 - c, long(v.left()), long(v.top()) - c});
        const long to = std::min({b.x2, b.y2 - c, long(v.right()) + 1, long(v.bottom()) + 1 - c});
        if (from < to)
            out.lines.emplace_back(int(from), int(from + c), int(to), int(to + c));
    }
}

// The dotted patterns: on every row strictly inside the box, runs of `length` pixels every
// `period` pixels, starting `offset` pixels right of X1 on even rows (by absolute y) and
// `oddOffset` on odd rows; runs are cut to X1 … X2 − 1.
struct DotPattern {
    long period;
    long evenOffset;
    long oddOffset;
    long length;
};

constexpr DotPattern lightDots{4, 1, 3, 1};
constexpr DotPattern mediumDots{2, 1, 2, 1};
// Odd rows start with the two pixels X1 and X1 + 1: a run from X1 − 1 cut at X1.
constexpr DotPattern darkDots{4, 1, -1, 3};

void addDots(const Box &b, const DotPattern &p, const QRect &v, HatchGeometry &out)
{
    const long left = std::max(b.x1, long(v.left()));
    const long right = std::min(b.x2 - 1, long(v.right()));
    const long lastRow = std::min(b.y2 - 1, long(v.bottom()));
    for (long y = std::max(b.y1 + 1, long(v.top())); y <= lastRow; ++y) {
        const long first = b.x1 + ((y & 1) ? p.oddOffset : p.evenOffset);
        for (long s = first + p.period * firstStepFrom(first + p.length - 1, p.period, left);
             s <= right; s += p.period) {
            const long from = std::max(s, left);
            const long to = std::min(s + p.length - 1, right);
            out.runs.emplace_back(QPoint(int(from), int(y)), QPoint(int(to), int(y)));
        }
    }
}

std::optional<DotPattern> dotPattern(int pattern)
{
    switch (pattern) {
    case FP_LIGHT:
        return lightDots;
    case FP_MEDIUM:
        return mediumDots;
    case FP_DARK:
        return darkDots;
    default:
        return std::nullopt;
    }
}

} // namespace

HatchGeometry hatchGeometry(long X1, long Y1, long X2, long Y2, int pattern, long factor,
                            const QRect &visible)
{
    const Box box{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
    const QRect v = visible & inclusiveRect(box.x1, box.y1, box.x2, box.y2);
    HatchGeometry out;
    if (v.isEmpty())
        return out;
    if (const auto dots = dotPattern(pattern)) {
        addDots(box, *dots, v, out);
        return out;
    }
    // A factor below 1 would never leave the first line.
    if (factor < 1)
        return out;
    if (pattern == FP_HORIZONTALLINE || pattern == FP_CROSS)
        addHorizontalLines(box, factor, v, out);
    if (pattern == FP_VERTICALLINE || pattern == FP_CROSS)
        addVerticalLines(box, factor, v, out);
    if (pattern == FP_UPWARDDIAGONAL || pattern == FP_DIAGONALCROSS)
        addUpwardDiagonals(box, factor, v, out);
    if (pattern == FP_DOWNWARDDIAGONAL || pattern == FP_DIAGONALCROSS)
        addDownwardDiagonals(box, factor, v, out);
    return out;
}

void clsGraphics::DrawHatch(long X1, long Y1, long X2, long Y2, OLE_COLOR Color, int Pattern,
                            long HatchFactor)
{
    const QRect box = inclusiveRect(X1, Y1, X2, Y2);
    const HatchGeometry hatch = hatchGeometry(X1, Y1, X2, Y2, Pattern, HatchFactor,
                                              mp_oVisibleRect(box));
    if (hatch.lines.empty() && hatch.runs.empty())
        return;
    QPainter *device = mp_lHdc();
    if (!device)
        return;
    const QColor color = mp_oColor(Color);
    device->setPen(chartPen(color, LDS_SOLID, 1));
    for (const QLine &line : hatch.lines)
        drawSegment(*device, line.p1(), line.p2());
    for (const QRect &run : hatch.runs)
        device->fillRect(run, color);
}
