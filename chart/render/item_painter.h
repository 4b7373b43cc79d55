#pragma once

#include "layout/find_style.h"
#include "render/item_box.h"

#include <QImage>
#include <QString>

#include <memory>

class TavoraChartCtl;
class clsGraphics;
class clsStyle;
class clsStyles;


// Draws one box in its style: body by appearance, picture, caption and selection rectangle.
// Everything the chart shows as a box goes through here (Gantt items, row headings, row values,
// merged rows, time blocks, the styled heading and custom stripes). The caller has clipped the
// surface to the box's visible rectangle; the clip is left as it was found.
class clsItemPainter
{
public:
    // `timeLineAreaLeft` and `rightMargin` bound the start and end shapes, which may stick out of
    // the box's own clip.
    clsItemPainter(TavoraChartCtl &control, long timeLineAreaLeft, long rightMargin);

    // Reports a failure under "mp_DrawItem" (a bad picture index under its own source); the box
    // is then drawn only up to the failing step.
    void mp_DrawItem(const ItemBox &box);

private:
    [[nodiscard]] std::shared_ptr<clsStyle> mp_oStyle(const QString &styleKey);
    void mp_DrawBody(const clsStyle &style, const ItemBox &box);
    void mp_DrawFlatBody(const clsStyle &style, const ItemBox &box);
    void mp_DrawShapes(const clsStyle &style, const ItemBox &box);
    void mp_DrawGraphicalBody(const clsStyle &style, const ItemBox &box);
    void mp_DrawPicture(const clsStyle &style, const ItemBox &box);
    void mp_DrawCaption(const clsStyle &style, const ItemBox &box);
    void mp_DrawSelection(const clsStyle &style, const ItemBox &box);
    // A picture of the style's image list, or of a file named in the style (SA_GRAPHICAL).
    [[nodiscard]] QImage mp_oGraphicalPicture(const clsStyle &style, long index,
                                              const QString &path, long errorNumber,
                                              const char *errorText);

    TavoraChartCtl &m_control;
    clsGraphics &m_graphics;
    long m_timeLineAreaLeft;
    long m_rightMargin;
};
