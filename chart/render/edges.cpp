#include "render/graphics.h"

#include <array>

// Raised and sunken 3D edges, drawn as single lines in the colours of the edge type.

namespace {

enum EdgePart { OuterTopLeft, InnerTopLeft, InnerBottomRight, OuterBottomRight };

// One end of an edge line: the left or right side plus an offset, the top or bottom plus one.
struct EdgeEnd {
    bool right;
    long dx;
    bool bottom;
    long dy;
};

struct EdgeLine {
    EdgePart part;
    EdgeEnd from;
    EdgeEnd to;
};

// In drawing order; each line leaves out its end point, so the corners fall to the line that
// starts there.
constexpr std::array<EdgeLine, 8> edgeLines{{
    {OuterTopLeft, {false, 0, false, 0}, {true, 0, false, 0}},
    {OuterTopLeft, {false, 0, false, 0}, {false, 0, true, 0}},
    {InnerTopLeft, {false, 1, false, 1}, {true, -1, false, 1}},
    {InnerTopLeft, {false, 1, false, 1}, {false, 1, true, -1}},
    {OuterBottomRight, {false, 0, true, 0}, {true, 0, true, 0}},
    {OuterBottomRight, {true, 0, true, 0}, {true, 0, false, -1}},
    {InnerBottomRight, {false, 1, true, -1}, {true, -1, true, -1}},
    {InnerBottomRight, {true, -1, true, -1}, {true, -1, false, 0}},
}};

constexpr OLE_COLOR ButtonFace = 0x8000000F;

// Colours by EdgePart; edge types other than sunken and raised draw black.
constexpr std::array<OLE_COLOR, 4> sunkenColors{0x808080, 0x404040, ButtonFace, 0xEBEBEB};
constexpr std::array<OLE_COLOR, 4> raisedColors{0xFFFFFF, ButtonFace, 0x808080, 0x404040};
constexpr std::array<OLE_COLOR, 4> otherColors{0, 0, 0, 0};

const std::array<OLE_COLOR, 4> &edgeColors(int edgeType)
{
    switch (edgeType) {
    case ET_SUNKEN:
        return sunkenColors;
    case ET_RAISED:
        return raisedColors;
    default:
        return otherColors;
    }
}

} // namespace

void clsGraphics::DrawEdge(long X1, long Y1, long X2, long Y2, OLE_COLOR BackColor, int EdgeType,
                           bool Filled)
{
    if (!RectangleIntersection(X1, Y1, X2, Y2))
        return;
    const bool lightweight = m_buttonStyle == BT_LIGHTWEIGHT;
    const auto &colors = edgeColors(EdgeType);
    const auto xOf = [&](const EdgeEnd &end) { return (end.right ? X2 : X1) + end.dx; };
    const auto yOf = [&](const EdgeEnd &end) { return (end.bottom ? Y2 : Y1) + end.dy; };
    for (const EdgeLine &line : edgeLines) {
        const bool inner = line.part == InnerTopLeft || line.part == InnerBottomRight;
        if (lightweight && inner)
            continue;
        DrawLine(xOf(line.from), yOf(line.from), xOf(line.to), yOf(line.to), LT_NORMAL,
                 colors[line.part], LDS_SOLID, 1, true);
    }
    if (!Filled)
        return;
    const long inset = lightweight ? 1 : 2;
    DrawLine(X1 + inset, Y1 + inset, X2 - inset, Y2 - inset, LT_FILLED, BackColor, LDS_SOLID, 1,
             true);
}
