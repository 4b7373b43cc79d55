#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// The font as drawn on the chart: its size fixed in chart pixels at `dpi`, so that text keeps
// its size relative to the chart on any device, a printer included.
[[nodiscard]] QFont chartFont(const QFont &font, int dpi);

// The size in chart pixels of one line of `text` in `font` (already a chart font).
[[nodiscard]] QSize textExtent(const QString &text, const QFont &font);

// One line of `text` for a box `width` pixels wide in `font` (a chart font): the text itself when
// it fits, else as much of its beginning as fits followed by "…". Cut to the box as it stands,
// a centred line would lose both its ends.
[[nodiscard]] QString fittedLine(const QString &text, const QFont &font, long width);

// Where one line of text of `extent` stands in `box` (right and bottom edges excluded) by
// GRE_HORIZONTALALIGNMENT and GRE_VERTICALALIGNMENT; unknown alignments keep to the top left.
[[nodiscard]] QRect placeTextLine(const QRect &box, const QSize &extent, int horizontal,
                                  int vertical);

// The layout of DrawTextEx: the GRE_DRAWTEXTCONSTANTS bits as Qt text flags, and the parts of
// the layout Qt takes elsewhere.
struct TextLayout {
    int qtFlags = 0;
    bool clip = true;
    bool rightToLeft = false;
    // Qt::ElideNone when the text is not shortened.
    Qt::TextElideMode elide = Qt::ElideNone;
};
[[nodiscard]] TextLayout textLayout(long drawTextFlags);
