/*
 * Prepares a picture for masked drawing and paints it onto a QPainter, either as it stands or with
 * its pure-white pixels left out. SetBitmap runs mp_Prepare inside the owner's trap. mp_Prepare
 * clears the previous state, then builds the flattened RGB32 picture, the one-bit mask and the
 * masked copy in a single pass over the pixels, reporting each failed step through mp_Report.
 * PaintPicture draws only when all three images exist, so a failed or null SetBitmap leaves a
 * bitmap that paints nothing. On non-raster devices it draws a transparent copy built on demand by
 * mp_oTransparentPicture.
 */
#include "render/bitmap.h"

#include "control/tavora_chart_ctl.h"

#include <QPaintEngine>
#include <QPainter>

namespace {

constexpr QRgb White = 0xFFFFFF;

bool isWhite(QRgb pixel)
{
    // Only the colour bits are compared and the alpha byte is ignored, so 0xFFFFFFFF and
    // 0x00FFFFFF both count as white.
    return (pixel & 0xFFFFFF) == White;
}

// Pictures with an alpha channel are seen on white, so their transparent parts mask out too.
QImage opaque(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return picture.convertToFormat(QImage::Format_RGB32);
    QImage flat(picture.size(), QImage::Format_RGB32);
    if (flat.isNull())
        return flat;
    // The white fill comes first so source-over drawing blends transparent pixels onto white; a
    // fully transparent pixel becomes 0xFFFFFF and later masks out.
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

} // namespace

// Only a reference to the owner is kept, so the control must outlive the bitmap.
clsBitmap::clsBitmap(TavoraChartCtl &owner) : m_owner(owner) {}

void clsBitmap::SetBitmap(const QImage &Picture)
{
    // Failures that are no step of their own (memory) are reported under the member.
    m_owner.mp_Trap(QStringLiteral("clsBitmap.SetBitmap"), [&] { mp_Prepare(Picture); });
}

// Every report carries the public member's name, since mp_Prepare is reached only through
// SetBitmap.
void clsBitmap::mp_Report(long number, const char *description) const
{
    m_owner.mp_ReportError(number, QString::fromLatin1(description),
                           QStringLiteral("clsBitmap.SetBitmap"));
}

void clsBitmap::mp_Prepare(const QImage &picture)
{
    // Everything is reset first, so any early return leaves Width and Height at 0 and empty
    // images.
    m_width = 0;
    m_height = 0;
    m_picture = QImage();
    m_mask = QImage();
    m_maskedPicture = QImage();
    if (picture.isNull()) {
        mp_Report(50197, "Couldn't GetObject");
        return;
    }
    m_width = picture.width();
    m_height = picture.height();

    // Each step is checked and reported on its own, and the next step still runs; the combined
    // check below stops before the pixel loop.
    m_picture = opaque(picture);
    if (m_picture.isNull())
        mp_Report(50199, "Couldn't SelectObject(mp_lImageDC, v_lNewBitmap)");
    m_mask = QImage(picture.size(), QImage::Format_Mono);
    if (m_mask.isNull())
        mp_Report(50202, "Couldn't CreateCompatibleBitmap(mp_lMaskDC, mp_lWidth, mp_lHeight)");
    m_maskedPicture = m_picture.copy();
    if (m_maskedPicture.isNull())
        mp_Report(50204, "Couldn't BitBlt(mp_lInvertImageDC, 0, 0, mp_lWidth, mp_lHeight, "
                         "mp_lImageDC, 0, 0, mp_lSRCCOPY)");
    if (m_picture.isNull() || m_mask.isNull() || m_maskedPicture.isNull())
        return;

    // Set bits show white when the mask is expanded, clear bits black.
    m_mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // Per pixel, a white source pixel sets its mask bit and turns black in the masked copy, while
    // qRgb(200, 0, 0) clears the bit and stays unchanged.
    for (int y = 0; y < m_picture.height(); ++y) {
        // The cast to QRgb is valid because m_picture and its copy are Format_RGB32, at 32 bits
        // per pixel.
        const auto *source = reinterpret_cast<const QRgb *>(m_picture.constScanLine(y));
        auto *masked = reinterpret_cast<QRgb *>(m_maskedPicture.scanLine(y));
        for (int x = 0; x < m_picture.width(); ++x) {
            const bool white = isWhite(source[x]);
            m_mask.setPixel(x, y, white ? 1 : 0);
            if (white)
                masked[x] = qRgb(0, 0, 0);
        }
    }
}

QImage clsBitmap::mp_oTransparentPicture() const
{
    // The conversion to ARGB32 gives the image an alpha channel, so white pixels can be made fully
    // transparent.
    QImage transparent = m_picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < transparent.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(transparent.scanLine(y));
        for (int x = 0; x < transparent.width(); ++x) {
            if (isWhite(line[x]))
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return transparent;
}

void clsBitmap::PaintPicture(QPainter &Device, long X, long Y, bool Transparent, long Width,
                             long Height, long SourceX, long SourceY) const
{
    if (m_picture.isNull() || m_mask.isNull() || m_maskedPicture.isNull())
        return;
    // The requested part is cut to the picture. The target moves by as much as the cut moved the
    // start: with SourceX −5, Width 20 and X 100, the source starts at 0 and is 15 wide, and it
    // lands at x 105.
    const QRect wanted{int(SourceX), int(SourceY), int(Width), int(Height)};
    const QRect source = wanted & m_picture.rect();
    if (source.isEmpty())
        return;
    const QPoint target = QPoint(int(X), int(Y)) + (source.topLeft() - wanted.topLeft());
    if (!Transparent) {
        Device.drawImage(target, m_picture, source);
        return;
    }
    // Raster operations are honoured only on images and windows; other devices (a PDF file or
    // a printer, which claim them and print black boxes) get the same look through transparency.
    if (Device.paintEngine()->type() != QPaintEngine::Raster) {
        // A new transparent image is built on every call.
        Device.drawImage(target, mp_oTransparentPicture(), source);
        return;
    }
    // The device's composition mode is saved and restored, so later drawing is unaffected.
    const QPainter::CompositionMode mode = Device.compositionMode();
    Device.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // The AND comes first so the masked copy's black pixels are ORed onto black holes and keep
    // their exact colours; ORing first would mix colours with the background.
    Device.drawImage(target, m_mask.convertToFormat(QImage::Format_RGB32), source);
    Device.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    Device.drawImage(target, m_maskedPicture, source);
    Device.setCompositionMode(mode);
}
