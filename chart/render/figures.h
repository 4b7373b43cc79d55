#pragma once

#include <QPolygon>
#include <QRect>

#include <optional>

// The marker figures (GRE_FIGURETYPE) drawn at the start and end of styled boxes. A figure is
// anchored at X, its horizontal centre (the base line of the two side-pointing triangles), and
// Y, its top; dx and dy are its width and height.
struct FigureGeometry {
    // The white circle drawn first for the figures "in circle", and the filled circle of
    // FT_CIRCLE, as the box the circle fills.
    std::optional<QRect> circle;
    // Empty for FT_CIRCLE.
    QPolygon polygon;
};

// The geometry of `figureType` at the given anchor and size; nothing for an unknown type.
// An odd width makes the figure one pixel wider and higher.
[[nodiscard]] std::optional<FigureGeometry> figureGeometry(int figureType, long X, long Y, long dx,
                                                           long dy);
