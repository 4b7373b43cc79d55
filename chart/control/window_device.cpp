#include "control/tavora_chart_ctl.h"

#include <QPaintEvent>
#include <QPainter>

// The window device: the control paints into an off-screen image as large as itself, and a
// paint of the window copies that image to the screen.

QPainter &TavoraChartCtl::mp_oWindowDevice()
{
    // The first drawing since the image was last read asks for the screen to follow. Inside a
    // paint the image is copied at its end anyway; asking for another would loop.
    if (!m_windowImage.isPainting() && !m_inPaintEvent)
        update();
    return m_windowImage.painter(size());
}

QImage &TavoraChartCtl::mp_oWindowImage()
{
    return m_windowImage.image(size());
}

void TavoraChartCtl::paintEvent(QPaintEvent *event)
{
    if (!mp_bInitialised())
        return;
    m_inPaintEvent = true;
    try {
        mp_Trap(QStringLiteral("UserControl_Paint"), [this] {
            // A frame painted since the last window paint is only copied. The feedback frames
            // of a pointer operation live on the image only: a new frame would take them off the
            // screen while their operation still means to erase them.
            if (!m_framePainted && mp_iPaintSuppression() == 0
                && !m_graphics->mp_bHasReversibleFrames())
                mp_PaintFrame();
        });
    } catch (const ChartError &) {
        // A raised error cannot travel through the window system's paint; the report was made.
    }
    const QImage &image = mp_oWindowImage();
    QPainter screen(this);
    screen.drawImage(event->rect(), image, event->rect());
    m_framePainted = false;
    m_inPaintEvent = false;
}
