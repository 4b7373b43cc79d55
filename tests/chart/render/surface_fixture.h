#pragma once

#include "control/tavora_chart_ctl.h"

#include <QImage>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace korvane::test {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// 0x00BBGGRR as the 0xRRGGBB the image reports.
constexpr QRgb rgbOf(OLE_COLOR color)
{
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

constexpr OLE_COLOR Black = 0x000000;
constexpr OLE_COLOR White = 0xFFFFFF;
constexpr OLE_COLOR Grey = 0x808080;
constexpr OLE_COLOR Red = 0x0000FF;
constexpr OLE_COLOR Blue = 0xFF0000;

// A control with its window image cleared to one colour; pixels are read back from the image.
class SurfaceTest : public ::testing::Test
{
protected:
    static constexpr int SurfaceWidth = 64;
    static constexpr int SurfaceHeight = 48;

    SurfaceTest()
    {
        ctl.resize(SurfaceWidth, SurfaceHeight);
        clear(White);
    }

    clsGraphics &g() { return ctl.mp_oGraphics(); }

    void clear(OLE_COLOR color)
    {
        QImage &image = ctl.mp_oWindowImage();
        image.fill(QColor::fromRgb(rgbOf(color)));
    }

    // The colour at (x, y) as 0xRRGGBB.
    QRgb at(int x, int y) { return ctl.mp_oWindowImage().pixel(x, y) & 0xFFFFFF; }

    // Every pixel of `color`.
    PixelSet pixelsOf(OLE_COLOR color)
    {
        const QImage &image = ctl.mp_oWindowImage();
        PixelSet found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == rgbOf(color))
                    found.insert({x, y});
        return found;
    }

    // Every pixel that is not `background`.
    PixelSet pixelsOtherThan(OLE_COLOR background)
    {
        const QImage &image = ctl.mp_oWindowImage();
        PixelSet found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != rgbOf(background))
                    found.insert({x, y});
        return found;
    }

    TavoraChartCtl ctl;
};

} // namespace korvane::test
