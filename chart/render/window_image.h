#pragma once

#include "korvane_gantt_export.h"

#include <QImage>
#include <QPainter>
#include <QSize>

// The control window's device: an off-screen image as large as the window. Its painter stays
// open between drawing calls, so a frame does not reopen it for every primitive; whoever reads
// the image gets it with all drawing finished.
class KORVANE_GANTT_EXPORT clsWindowImage
{
public:
    // The painter on the image, opened on demand. The image first takes `size` (at least 1 × 1),
    // keeping what it showed in the part both sizes share.
    [[nodiscard]] QPainter &painter(const QSize &size);

    // True while the painter is open: drawing has happened since the image was last read.
    [[nodiscard]] bool isPainting() const { return m_painter.isActive(); }

    // The image with all drawing finished, at `size` like `painter`.
    [[nodiscard]] QImage &image(const QSize &size);

private:
    void mp_Fit(const QSize &size);

    QImage m_image;
    // Declared after the image: the painter must end before the image goes.
    QPainter m_painter;
};
