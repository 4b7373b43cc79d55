/*
 * Turns fonts, alignments and DrawText-style flag bits into Qt text drawing. chartFont fixes a
 * point size in pixels, textExtent and fittedLine measure and shorten one line, placeTextLine puts
 * a line in a box by alignment, and textLayout turns flag bits into Qt flags plus the clip,
 * direction and elide choices. DrawTextEx and TextOutEx of clsGraphics use these helpers. Both
 * return early when RectangleIntersection returns false or mp_lHdc gives no painter; otherwise
 * they change that painter's clip, font and pen before drawing.
 */
#include "render/text_placement.h"

#include "model/chart_types.h"
#include "render/graphics.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

QFont chartFont(const QFont &font, int dpi)
{
    QFont fixed(font);
    // Only a font sized in points is converted; one already sized in pixels is kept. Example: 9 pt
    // at 96 dpi gives 9 × 96 / 72 = 12 pixels. The result is never below 1.
    if (fixed.pixelSize() <= 0)
        fixed.setPixelSize(std::max(1, int(std::lround(fixed.pointSizeF() * dpi / 72.0))));
    return fixed;
}

QSize textExtent(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

QString fittedLine(const QString &text, const QFont &font, long width)
{
    if (textExtent(text, font).width() <= width)
        return text;
    // A negative width is raised to 0 before eliding.
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, int(std::max(0L, width)));
}

namespace {

// The start of a length placed near, centred or far in [from, to).
int placeAlong(int from, int to, int length, int alignment)
{
    switch (alignment) {
    case HAL_CENTER: // VAL_CENTER has the same value
        // Integer division drops the odd pixel toward `from`. Example: from 0, to 10, length 5
        // gives 2. A length wider than the span starts before `from`.
        return from + (to - from - length) / 2;
    case HAL_RIGHT: // and VAL_BOTTOM
        return to - length;
    default:
        return from;
    }
}

struct FlagMapping {
    long drawTextFlag;
    int qtFlag;
};

// The flags with a plain counterpart. Vertical alignment works on single lines only; prefix
// characters are shown as mnemonics unless DT_NOPREFIX is given.
constexpr std::array<FlagMapping, 5> plainFlags{{
    {DT_CENTER, Qt::AlignHCenter},
    {DT_RIGHT, Qt::AlignRight},
    {DT_WORDBREAK, Qt::TextWordWrap},
    {DT_SINGLELINE, Qt::TextSingleLine},
    {DT_EXPANDTABS, Qt::TextExpandTabs},
}};

} // namespace

QRect placeTextLine(const QRect &box, const QSize &extent, int horizontal, int vertical)
{
    // left plus width is the excluded right edge, not QRect::right(), which is the last pixel
    // inside.
    const int x = placeAlong(box.left(), box.left() + box.width(), extent.width(), horizontal);
    const int y = placeAlong(box.top(), box.top() + box.height(), extent.height(), vertical);
    return QRect(QPoint(x, y), extent);
}

TextLayout textLayout(long flags)
{
    TextLayout layout;
    for (const FlagMapping &mapping : plainFlags) {
        if (flags & mapping.drawTextFlag)
            layout.qtFlags |= mapping.qtFlag;
    }
    // Left alignment is the default when neither horizontal bit is set.
    if (!(flags & (DT_CENTER | DT_RIGHT)))
        layout.qtFlags |= Qt::AlignLeft;
    // The vertical bits count only with DT_SINGLELINE, and DT_BOTTOM wins over DT_VCENTER; any
    // other text goes to the top.
    if ((flags & DT_SINGLELINE) && (flags & DT_BOTTOM))
        layout.qtFlags |= Qt::AlignBottom;
    else if ((flags & DT_SINGLELINE) && (flags & DT_VCENTER))
        layout.qtFlags |= Qt::AlignVCenter;
    else
        layout.qtFlags |= Qt::AlignTop;
    if (!(flags & DT_NOPREFIX))
        layout.qtFlags |= Qt::TextShowMnemonic;
    // Clipping is on unless DT_NOCLIP is given, and Qt is told not to clip in that case too.
    layout.clip = !(flags & DT_NOCLIP);
    if (!layout.clip)
        layout.qtFlags |= Qt::TextDontClip;
    layout.rightToLeft = flags & DT_RTLREADING;
    // A path ellipsis wins over the end and word ellipses; those two both shorten at the right.
    if (flags & DT_PATH_ELLIPSIS)
        layout.elide = Qt::ElideMiddle;
    else if (flags & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS))
        layout.elide = Qt::ElideRight;
    return layout;
}

// Clip has no effect: DT_NOCLIP decides.
void clsGraphics::DrawTextEx(long X1, long Y1, long X2, long Y2, const QString &Text, long Flags,
                             OLE_COLOR Color, const QFont &Font, bool /*Clip*/)
{
    if (!RectangleIntersection(X1, Y1, X2, Y2))
        return;
    QPainter *device = mp_lHdc();
    if (!device)
        return;
    const TextLayout layout = textLayout(Flags);
    // The width and height come from X2 − X1 and Y2 − Y1, so the right and bottom coordinates are
    // excluded.
    const QRect box{int(X1), int(Y1), int(X2 - X1), int(Y2 - Y1)};
    const QFont font = mp_oChartFont(Font);
    QString text = Text;
    // Ellipses shorten lines; word-broken text keeps its words. A clipped line that does not
    // fit ends in an ellipsis even without one asked for, so that its beginning shows.
    const Qt::TextElideMode elide =
        layout.elide != Qt::ElideNone ? layout.elide
                                      : (layout.clip ? Qt::ElideRight : Qt::ElideNone);
    // Word-broken text wraps instead of being shortened. Example: with no ellipsis flag and no
    // DT_NOCLIP, elide is ElideRight, so a single line that is too long keeps its start.
    if (elide != Qt::ElideNone && !(Flags & DT_WORDBREAK)) {
        const QFontMetrics metrics(font);
        const auto shorten = [&](const QString &line) {
            return metrics.elidedText(line, elide, box.width(), layout.qtFlags);
        };
        if (Flags & DT_SINGLELINE) {
            text = shorten(Text);
        } else {
            // Each line is shortened on its own, so every line keeps its own beginning.
            QStringList lines = Text.split(QLatin1Char('\n'));
            for (QString &line : lines)
                line = shorten(line);
            text = lines.join(QLatin1Char('\n'));
        }
    }
    // The box is intersected with any clip the painter already has.
    if (layout.clip)
        device->setClipRect(box, Qt::IntersectClip);
    device->setLayoutDirection(layout.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    device->setFont(font);
    device->setPen(mp_oColor(Color));
    device->drawText(box, layout.qtFlags, text);
    // The direction is set back so that later drawing on the same painter reads left to right.
    device->setLayoutDirection(Qt::LeftToRight);
}

void clsGraphics::TextOutEx(long Left, long Top, long Right, long Bottom, const QString &Text,
                            int HPos, int VPos, OLE_COLOR Color, const QFont &Font, bool Clip)
{
    if (!RectangleIntersection(Left, Top, Right, Bottom))
        return;
    const QFont font = mp_oChartFont(Font);
    const QSize extent = textExtent(Text, font);
    // Unclipped text that does not fit is not drawn at all. Example: an extent 80 wide in a box 60
    // wide draws nothing when Clip is false.
    if (!Clip && (extent.width() > Right - Left || extent.height() > Bottom - Top))
        return;
    QPainter *device = mp_lHdc();
    if (!device)
        return;
    const QRect box{int(Left), int(Top), int(Right - Left), int(Bottom - Top)};
    const QRect line = placeTextLine(box, extent, HPos, VPos);
    // The drawing itself is always clipped to the box, whatever Clip says.
    device->setClipRect(box, Qt::IntersectClip);
    device->setFont(font);
    device->setPen(mp_oColor(Color));
    // drawText at a point places the baseline there, so the ascent is added to the line's top.
    device->drawText(QPoint(line.left(), line.top() + QFontMetrics(font).ascent()), Text);
}
