#include "render/graphics.h"
#include "render/pixel_rect.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <algorithm>

// Clipping, the visibility tests and the print mapping.

void clsGraphics::ClipRegion(long X1, long Y1, long X2, long Y2, bool Store)
{
    const QRect clip = inclusiveRect(X1, Y1, X2, Y2);
    if (Store)
        m_storedClip = clip;
    m_clip = m_customPrinting ? (clip & m_printArea) : clip;
}

void clsGraphics::RestorePreviousClipRegion()
{
    if (!m_storedClip) {
        m_clip = m_customPrinting ? std::optional<QRect>(m_printArea) : std::nullopt;
        return;
    }
    ClipRegion(m_storedClip->left(), m_storedClip->top(), m_storedClip->right(),
               m_storedClip->bottom(), false);
}

// The whole surface; while printing that is the part of it being printed.
void clsGraphics::ClearClipRegion()
{
    ClipRegion(0, 0, Width(), Height(), false);
}

bool clsGraphics::RectangleIntersection(long X1, long Y1, long X2, long Y2) const
{
    return !m_customPrinting || inclusiveRect(X1, Y1, X2, Y2).intersects(m_printArea);
}

// While printing, a segment whose x and y ranges meet those of the print area is drawn with
// its ends pulled into the area. Horizontal and vertical segments stay on their line; the clip
// cuts diagonal segments exactly, so they keep their ends.
bool clsGraphics::LineIntersection(long &X1, long &Y1, long &X2, long &Y2) const
{
    if (!m_customPrinting)
        return true;
    const QRect &area = m_printArea;
    const bool xMeets = std::max(X1, X2) >= area.left() && std::min(X1, X2) <= area.right();
    const bool yMeets = std::max(Y1, Y2) >= area.top() && std::min(Y1, Y2) <= area.bottom();
    if (!xMeets || !yMeets)
        return false;
    if (X1 != X2 && Y1 != Y2)
        return true;
    const auto clampX = [&](long x) { return std::clamp(x, long(area.left()), long(area.right())); };
    const auto clampY = [&](long y) { return std::clamp(y, long(area.top()), long(area.bottom())); };
    X1 = clampX(X1);
    X2 = clampX(X2);
    Y1 = clampY(Y1);
    Y2 = clampY(Y2);
    return true;
}

void clsGraphics::StartPrintControl(QPainter *DestHdc, long XOrigin, long YOrigin,
                                    long XOriginExtents, long YOriginExtents, long MarginX,
                                    long MarginY, long DestScale)
{
    if (!DestHdc || !DestHdc->isActive())
        return;
    DestHdc->save();
    m_savedDevice = DestHdc;
    // Clips belong to the device: the window's come back when printing ends.
    m_savedClip = m_clip;
    m_savedStoredClip = m_storedClip;
    const double scale = double(DestScale) / 100.0;
    QTransform mapping;
    mapping.scale(scale, scale);
    mapping.translate(-double(XOrigin - MarginX), -double(YOrigin - MarginY));
    DestHdc->setWorldTransform(mapping, true);
    m_printArea = inclusiveRect(XOrigin, YOrigin, XOrigin + XOriginExtents, YOrigin + YOriginExtents);
    m_customDC = DestHdc;
    m_clip = m_printArea;
}

void clsGraphics::EndPrintControl()
{
    if (!m_savedDevice)
        return;
    if (m_savedDevice->isActive())
        m_savedDevice->restore();
    m_savedDevice = nullptr;
    m_clip = m_savedClip;
    m_storedClip = m_savedStoredClip;
}

void clsGraphics::InvalidateRectangle(QWidget *hWnd, long X1, long Y1, long Width, long Height)
{
    if (hWnd)
        hWnd->update(int(X1), int(Y1), int(Width), int(Height));
}
