/*
 * Keeps one off-screen image and a painter that stays open on it. painter and image both resize
 * the image first through mp_Fit. painter opens drawing when needed, and image ends it, so readers
 * see finished drawing.
 */
#include "render/window_image.h"

QPainter &clsWindowImage::painter(const QSize &size)
{
    mp_Fit(size);
    if (!m_painter.isActive())
        m_painter.begin(&m_image);
    return m_painter;
}

QImage &clsWindowImage::image(const QSize &size)
{
    mp_Fit(size);
    if (m_painter.isActive())
        m_painter.end();
    return m_image;
}

void clsWindowImage::mp_Fit(const QSize &size)
{
    const QSize wanted = size.expandedTo(QSize(1, 1));
    if (m_image.size() == wanted)
        return;
    // The painter must end before the image it paints on is replaced.
    if (m_painter.isActive())
        m_painter.end();
    QImage resized(wanted, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!m_image.isNull()) {
        QPainter copy(&resized);
        copy.drawImage(0, 0, m_image);
    }
    m_image = std::move(resized);
}
