#pragma once

#include <QImage>

class QPainter;
class TavoraChartCtl;

// A picture prepared for masked drawing: the picture itself, its mask (a set bit where the
// picture is pure white, 0xFFFFFF) and the masked picture (the picture with its white pixels
// turned black). A transparent copy ANDs the device with the mask expanded to white and black,
// then ORs the masked picture in, so white picture pixels leave the device as it was.
class clsBitmap
{
public:
    explicit clsBitmap(TavoraChartCtl &owner);

    [[nodiscard]] long Width() const { return m_width; }
    [[nodiscard]] long Height() const { return m_height; }

    // Prepares the three images. A failed step is reported through the control's error
    // reporter and the next step follows.
    void SetBitmap(const QImage &Picture);

    // Copies the Width × Height part of the picture that starts at (SourceX, SourceY) to (X, Y)
    // on Device, unscaled; the part outside the picture is left out.
    void PaintPicture(QPainter &Device, long X, long Y, bool Transparent, long Width, long Height,
                      long SourceX, long SourceY) const;

private:
    void mp_Prepare(const QImage &picture);
    void mp_Report(long number, const char *description) const;
    [[nodiscard]] QImage mp_oTransparentPicture() const;

    TavoraChartCtl &m_owner;
    long m_width = 0;
    long m_height = 0;
    QImage m_picture;
    QImage m_mask;
    QImage m_maskedPicture;
};
