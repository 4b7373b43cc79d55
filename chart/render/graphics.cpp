/*
 * Picks the device that clsGraphics draws on and measures its surface. While CustomPrinting, the
 * device, size and visibility come from the host's print target; otherwise they come from the
 * control's window device and scale size. mp_lHdc resets antialiasing, composition mode, brush and
 * clip on each call. mp_oVisibleRect cuts a box to the active clip, or to the whole surface when
 * there is none, so drawing code can skip hidden work before it asks for the device.
 */
#include "render/graphics.h"

#include "control/tavora_chart_ctl.h"
#include "render/colors.h"
#include "render/strokes.h"
#include "render/text_placement.h"

#include <QPainter>

clsGraphics::clsGraphics(TavoraChartCtl &owner)
    : m_owner(owner), m_pen(chartPen(Qt::black, LDS_SOLID, 1))
{
}

QPainter *clsGraphics::mp_lHdc()
{
    QPainter *device = m_customPrinting ? m_customDC : &m_owner.mp_oWindowDevice();
    // A missing or inactive painter gives null, and every caller then returns without drawing.
    if (!device || !device->isActive())
        return nullptr;
    // The painter is shared with custom-draw hosts and kept between calls: set what every
    // primitive relies on each time.
    device->setRenderHint(QPainter::Antialiasing, false);
    device->setCompositionMode(QPainter::CompositionMode_SourceOver);
    device->setBrush(Qt::NoBrush);
    // Setting the clip here replaces any clip a host left on the shared painter.
    if (m_clip)
        device->setClipRect(*m_clip);
    else
        device->setClipping(false);
    return device;
}

long clsGraphics::Width() const
{
    return m_customPrinting ? m_customWidth : m_owner.mp_lScaleWidth();
}

long clsGraphics::Height() const
{
    return m_customPrinting ? m_customHeight : m_owner.mp_lScaleHeight();
}

OLE_COLOR clsGraphics::ConvertColor(OLE_COLOR OleColour) const
{
    return toOleColor(::ConvertColor(OleColour));
}

QColor clsGraphics::mp_oColor(OLE_COLOR color) const
{
    return ::ConvertColor(color);
}

QFont clsGraphics::mp_oChartFont(const QFont &font) const
{
    return chartFont(font, m_owner.logicalDpiY());
}

QRect clsGraphics::mp_oSurfaceRect() const
{
    return QRect(0, 0, int(Width()), int(Height()));
}

QRect clsGraphics::mp_oVisibleRect(const QRect &box) const
{
    return box & (m_clip ? *m_clip : mp_oSurfaceRect());
}
