#include "render/graphics.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

// Dotted frames drawn by inversion: drawing one twice leaves the surface as it was.

namespace {

// Every other pixel of the frame's outline, both edges included and each pixel once, anchored to
// absolute coordinates so that frames sharing pixels invert them alike.
QPolygon dottedOutline(long X1, long Y1, long X2, long Y2)
{
    const int left = int(std::min(X1, X2));
    const int right = int(std::max(X1, X2));
    const int top = int(std::min(Y1, Y2));
    const int bottom = int(std::max(Y1, Y2));
    QPolygon dots;
    const auto add = [&dots](int x, int y) {
        if (((x + y) & 1) == 0)
            dots << QPoint(x, y);
    };
    for (int x = left; x <= right; ++x) {
        add(x, top);
        if (bottom != top)
            add(x, bottom);
    }
    for (int y = top + 1; y < bottom; ++y) {
        add(left, y);
        if (right != left)
            add(right, y);
    }
    return dots;
}

} // namespace

// The selection's focus frame is a cue on screen; a printout leaves it out.
void clsGraphics::DrawFocusRectangle(long X1, long Y1, long X2, long Y2)
{
    if (!m_customPrinting)
        mp_InvertFrame({X1, Y1, X2, Y2});
}

void clsGraphics::DrawReversibleFrame(long X1, long Y1, long X2, long Y2)
{
    mp_InvertFrame({X1, Y1, X2, Y2});
    m_reversibleFrames.push_back({X1, Y1, X2, Y2});
}

void clsGraphics::EraseReversibleFrames()
{
    for (const Frame &frame : m_reversibleFrames)
        mp_InvertFrame(frame);
    m_reversibleFrames.clear();
}

void clsGraphics::DrawReversibleFrameEx()
{
    DrawReversibleFrame(m_focus.left, m_focus.top, m_focus.right, m_focus.bottom);
}

void clsGraphics::ResetFocusRectangle()
{
    EraseReversibleFrames();
    m_focus = Frame{};
}

// Only images and windows invert; other devices (a PDF file, a printer) show no feedback frames,
// even those that claim raster operations.
void clsGraphics::mp_InvertFrame(const Frame &frame)
{
    QPainter *device = mp_lHdc();
    if (!device || device->paintEngine()->type() != QPaintEngine::Raster)
        return;
    device->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QPoint &dot : dottedOutline(frame.left, frame.top, frame.right, frame.bottom))
        device->fillRect(QRect(dot, QSize(1, 1)), Qt::white);
    device->setCompositionMode(QPainter::CompositionMode_SourceOver);
}
