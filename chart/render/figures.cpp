#include "render/figures.h"

#include "model/chart_types.h"
#include "model/numeric_text.h"
#include "render/graphics.h"
#include "render/strokes.h"

#include <QPainter>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

// A corner as fractions of the figure's width (from X) and height (from Y). FT_SQUARE measures
// the height of its top edge in widths.
struct Corner {
    double kx;
    double ky;
    bool yInWidths = false;
};

enum class Look { Polygon, PolygonInCircle, Circle };

struct Figure {
    Look look;
    std::vector<Corner> corners;
};

constexpr double q = 0.25;
constexpr double e = 0.125;

// Indexed by GRE_FIGURETYPE − 1.
const std::array<Figure, 19> &figures()
{
    static const std::array<Figure, 19> table{{
        {Look::Polygon, {{0, 0}, {.5, .5}, {.5, 1}, {-.5, 1}, {-.5, .5}}},         // FT_PROJECTUP
        {Look::Polygon, {{.5, 0}, {.5, .5}, {0, 1}, {-.5, .5}, {-.5, 0}}},         // FT_PROJECTDOWN
        {Look::Polygon, {{0, 0}, {.5, .5}, {0, 1}, {-.5, .5}}},                    // FT_DIAMOND
        {Look::PolygonInCircle, {{0, q}, {q, .5}, {0, 3 * q}, {-q, .5}}},          // FT_CIRCLEDIAMOND
        {Look::Polygon, {{0, 0}, {.5, 1}, {-.5, 1}}},                              // FT_TRIANGLEUP
        {Look::Polygon, {{.5, 0}, {-.5, 0}, {0, 1}}},                              // FT_TRIANGLEDOWN
        {Look::Polygon, {{0, 0}, {0, 1}, {1, .5}}},                                // FT_TRIANGLERIGHT
        {Look::Polygon, {{0, 0}, {0, 1}, {-1, .5}}},                               // FT_TRIANGLELEFT
        {Look::PolygonInCircle, {{0, q}, {q, 3 * q}, {-q, 3 * q}}},                // FT_CIRCLETRIANGLEUP
        {Look::PolygonInCircle, {{-q, q}, {q, q}, {0, 3 * q}}},                    // FT_CIRCLETRIANGLEDOWN
        {Look::Polygon,
         {{0, 0}, {.5, .5}, {q, .5}, {q, 1}, {-q, 1}, {-q, .5}, {-.5, .5}}},       // FT_ARROWUP
        {Look::Polygon,
         {{-q, 0}, {q, 0}, {q, .5}, {.5, .5}, {0, 1}, {-.5, .5}, {-q, .5}}},       // FT_ARROWDOWN
        {Look::PolygonInCircle,
         {{0, q}, {q, .5}, {e, .5}, {e, 3 * q}, {-e, 3 * q}, {-e, .5}, {-q, .5}}}, // FT_CIRCLEARROWUP
        {Look::PolygonInCircle,
         {{-e, q}, {e, q}, {e, .5}, {q, .5}, {0, 3 * q}, {-q, .5}, {-e, .5}}},     // FT_CIRCLEARROWDOWN
        {Look::Polygon, {{0, .5}, {q, 3 * q}, {q, 1}, {-q, 1}, {-q, 3 * q}}},      // FT_SMALLPROJECTUP
        {Look::Polygon, {{q, 0}, {q, q}, {0, .5}, {-q, q}, {-q, 0}}},              // FT_SMALLPROJECTDOWN
        {Look::Polygon, {{-e, 0}, {e, 0}, {e, 1}, {-e, 1}}},                       // FT_RECTANGLE
        {Look::Polygon,
         {{-q, q, true}, {q, q, true}, {q, 3 * q}, {-q, 3 * q}}},                  // FT_SQUARE
        {Look::Circle, {}},                                                        // FT_CIRCLE
    }};
    return table;
}

} // namespace

std::optional<FigureGeometry> figureGeometry(int figureType, long X, long Y, long dx, long dy)
{
    if (figureType < FT_PROJECTUP || figureType > FT_CIRCLE)
        return std::nullopt;
    if (dx % 2 != 0) {
        ++dx;
        ++dy;
    }
    const Figure &figure = figures()[size_t(figureType - 1)];
    FigureGeometry geometry;
    // The circle fills (X − dx/2, Y)–(X + dx/2, Y + dy) without its right and bottom edges.
    if (figure.look != Look::Polygon)
        geometry.circle = QRect(int(X - dx / 2), int(Y), int(dx), int(dy));
    for (const Corner &corner : figure.corners) {
        const double height = corner.yInWidths ? double(dx) : double(dy);
        geometry.polygon << QPoint(int(roundToLong(double(X) + corner.kx * double(dx))),
                                   int(roundToLong(double(Y) + corner.ky * height)));
    }
    return geometry;
}

// The outline is the current pen's, so BorderColor and BorderStyle do not change the look.
void clsGraphics::DrawFigure(long X, long Y, long dx, long dy, int FigureType,
                             OLE_COLOR /*BorderColor*/, OLE_COLOR FillColor, int /*BorderStyle*/)
{
    const std::optional<FigureGeometry> geometry = figureGeometry(FigureType, X, Y, dx, dy);
    QPainter *device = geometry ? mp_lHdc() : nullptr;
    if (!device)
        return;
    device->setPen(m_pen);
    const bool circleOnly = geometry->polygon.isEmpty();
    if (geometry->circle) {
        device->setBrush(circleOnly ? mp_oColor(FillColor) : QColor(Qt::white));
        // An aliased outline covers the box plus one pixel to the right and below.
        device->drawEllipse(geometry->circle->adjusted(0, 0, -1, -1));
    }
    if (circleOnly)
        return;
    drawClosedPolygon(*device, geometry->polygon, m_pen, mp_oColor(FillColor));
}
