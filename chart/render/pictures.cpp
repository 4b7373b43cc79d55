#include "render/bitmap.h"
#include "render/graphics.h"
#include "render/picture_placement.h"

#include <QPainter>

#include <algorithm>

// Pictures copied onto the surface at their own size.

void clsGraphics::PaintPicture(const QImage &PictureHandle, long X1, long Y1, long X2, long Y2,
                               long XOrigin, long YOrigin, bool Transparent)
{
    clsBitmap bitmap(m_owner);
    bitmap.SetBitmap(PictureHandle);
    QPainter *device = mp_lHdc();
    if (!device)
        return;
    bitmap.PaintPicture(*device, X1, Y1, Transparent, X2 - X1, Y2 - Y1, XOrigin, YOrigin);
}

// Copies at x = X1, X1 + w, … while x < X2, each h pixels high from Y1; the last one is cut at
// X2.
void clsGraphics::TilePictureHorizontal(const QImage &PictureHandle, long X1, long Y1, long X2,
                                        long /*Y2*/, bool Transparent)
{
    clsBitmap bitmap(m_owner);
    bitmap.SetBitmap(PictureHandle);
    const long w = bitmap.Width();
    QPainter *device = w > 0 ? mp_lHdc() : nullptr;
    if (!device)
        return;
    const long h = bitmap.Height();
    const QRect visible = mp_oVisibleRect(
        QRect(QPoint(int(X1), int(Y1)), QPoint(int(X2 - 1), int(Y1 + h - 1))));
    if (visible.isEmpty())
        return;
    // Only the copies that show are made, in the tiling's own phase.
    const long first = X1 + std::max(0L, (visible.left() - X1) / w) * w;
    for (long x = first; x < X2 && x <= visible.right(); x += w)
        bitmap.PaintPicture(*device, x, Y1, Transparent, std::min(w, X2 - x), h, 0, 0);
}

void clsGraphics::DrawPicture(const QImage &Picture, int AlignmentHorizontal,
                              int AlignmentVertical, long XMargin, long YMargin, long Left,
                              long Top, long Right, long Bottom, bool Transparent)
{
    const auto placement = placePicture(Picture.size(), AlignmentHorizontal, AlignmentVertical,
                                        XMargin, YMargin, Left, Top, Right, Bottom);
    if (!placement)
        return;
    const QRect &source = placement->source;
    PaintPicture(Picture, placement->target.x(), placement->target.y(),
                 placement->target.x() + source.width(), placement->target.y() + source.height(),
                 source.left(), source.top(), Transparent);
}
