#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPoint>
#include <QPolygon>

class QPainter;

// A pen of the chart's drawing style (GRE_LINEDRAWSTYLE) and width with flat caps; a width
// below 1 draws 1 pixel, an unknown style draws solid.
[[nodiscard]] QPen chartPen(const QColor &color, int drawStyle, int width);

// The segment from `from` up to, but not including, `to`, in the painter's pen, whichever way
// it runs.
void drawSegment(QPainter &painter, const QPoint &from, const QPoint &to);

// The polygon filled with `brush` (winding rule) and outlined in `pen` as a closed outline that
// returns to its first point, so every corner is covered.
void drawClosedPolygon(QPainter &painter, const QPolygon &polygon, const QPen &pen,
                       const QBrush &brush);
