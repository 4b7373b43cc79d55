/*
 * Runs chart drawing through clsGraphics onto a host painter instead of the window image. The
 * fixture fills a 200×200 page white, sets a custom target of 500×400 and calls StartPrintControl.
 * finish() then turns custom printing off, calls EndPrintControl and ends the host painter, in
 * that order. The tests check the 2×2 scaling of chart pixels, clipping to the print area, that
 * the focus frame is left out, queries answered against the print target, and that the window
 * device comes back afterwards. A last test prints the same primitives into a PDF through
 * QPrinter.
 */
#include "surface_fixture.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

using namespace korvane::test;

namespace {

// The chart printed onto a host's image at twice its size: the print area (100, 50)–(140, 80)
// with margins 5 and 10, so chart (95, 40) falls on the device origin.
class Printing : public SurfaceTest
{
protected:
    Printing() : page(200, 200, QImage::Format_RGB32)
    {
        page.fill(Qt::white);
        host.begin(&page);
        g().setCustomPrinting(true);
        g().setCustomWidth(500);
        g().setCustomHeight(400);
        // Print area (100, 50) with width 40 and height 30, margins 5 and 10, scale 200: device x
        // is 2 × (chart x − 95) and device y is 2 × (chart y − 40).
        g().StartPrintControl(&host, 100, 50, 40, 30, 5, 10, 200);
    }

    // Each test calls this before reading pixels. Custom printing goes off before EndPrintControl,
    // and the host painter ends last.
    void finish()
    {
        g().setCustomPrinting(false);
        g().EndPrintControl();
        host.end();
    }

    QRgb device(int x, int y) const { return page.pixel(x, y) & 0xFFFFFF; }

    QImage page;
    QPainter host;
};

} // namespace

TEST_F(Printing, EveryChartPixelBecomesTwoByTwoDeviceUnits)
{
    // A filled line acts as a filled box: (110, 60)–(112, 61) maps to device (30, 40)–(35, 43).
    g().DrawLine(110, 60, 112, 61, LT_FILLED, Red, LDS_SOLID, 1, true);
    g().DrawLine(125, 70, 120, 65, LT_BORDER, Blue, LDS_SOLID, 1, true);
    g().DrawHatch(130, 60, 134, 64, Red, FP_MEDIUM, 5);
    finish();
    // The outline (120, 65)–(125, 70) on device (50, 50)–(61, 61).
    for (const QPoint &p : {QPoint(50, 50), QPoint(61, 61), QPoint(51, 56), QPoint(60, 51)})
        EXPECT_EQ(device(p.x(), p.y()), rgbOf(Blue)) << p.x() << "," << p.y();
    EXPECT_EQ(device(52, 52), rgbOf(White));
    EXPECT_EQ(device(62, 56), rgbOf(White));
    // The medium hatch's dot (132, 61) on device (74, 42)–(75, 43).
    EXPECT_EQ(device(74, 42), rgbOf(Red));
    EXPECT_EQ(device(75, 43), rgbOf(Red));
    EXPECT_EQ(device(76, 42), rgbOf(White));
    // The filled box is checked here: device 35 is the right half of chart x 112, while 36 (chart
    // 113), 29 (chart 109) and y 44 (chart 62) fall outside it.
    EXPECT_EQ(device(30, 40), rgbOf(Red));
    EXPECT_EQ(device(35, 43), rgbOf(Red));
    EXPECT_EQ(device(36, 40), rgbOf(White));
    EXPECT_EQ(device(29, 40), rgbOf(White));
    EXPECT_EQ(device(30, 44), rgbOf(White));
}

// Nothing lands outside the print area, whatever the clip asks for.
TEST_F(Printing, DrawingStaysInsideThePrintArea)
{
    // With the clip removed, the print area still bounds the output.
    g().ClearClipRegion();
    g().DrawLine(0, 0, 1000, 1000, LT_FILLED, Red, LDS_SOLID, 1, true);
    finish();
    // The filled box covers the whole area. Chart x 100..140 maps to device 10..91, since the
    // right edge 140 is included and adds two device pixels. Chart y 50..80 maps to device 20..81.
    EXPECT_EQ(device(9, 30), rgbOf(White));
    EXPECT_EQ(device(10, 30), rgbOf(Red));
    EXPECT_EQ(device(91, 30), rgbOf(Red));
    EXPECT_EQ(device(92, 30), rgbOf(White));
    EXPECT_EQ(device(50, 19), rgbOf(White));
    EXPECT_EQ(device(50, 81), rgbOf(Red));
    EXPECT_EQ(device(50, 82), rgbOf(White));
}

// The selection's focus frame is a cue on screen; a printout leaves it out.
TEST_F(Printing, TheFocusFrameIsLeftOut)
{
    // The rectangle spans exactly the print area, so any pixel it drew would show inside the page.
    g().DrawFocusRectangle(100, 50, 140, 80);
    finish();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_EQ(device(x, y), rgbOf(White)) << x << "," << y;
}

TEST_F(Printing, SizeAndVisibilityTestsReferToThePrintTarget)
{
    // Width and Height report the custom size, not the 200×200 page.
    EXPECT_EQ(g().Width(), 500);
    EXPECT_EQ(g().Height(), 400);
    // Edges count as inside: a box that only touches the corner (100, 50) intersects, while one
    // starting at 141 or ending at (99, 49) does not.
    EXPECT_TRUE(g().RectangleIntersection(90, 40, 100, 50));
    EXPECT_FALSE(g().RectangleIntersection(141, 50, 200, 80));
    EXPECT_FALSE(g().RectangleIntersection(0, 0, 99, 49));

    long x1 = 0, y1 = 60, x2 = 1000, y2 = 60;
    // LineIntersection clips the endpoints in place to the print area's x range 100..140 and
    // returns whether anything is left.
    EXPECT_TRUE(g().LineIntersection(x1, y1, x2, y2));
    EXPECT_EQ(std::pair(x1, x2), std::pair(100L, 140L));
    EXPECT_EQ(y1, 60);
    long v1 = 120, w1 = 90, v2 = 120, w2 = 0;
    // A vertical line drawn upward keeps its direction when clipped: 90 becomes 80 and 0 becomes
    // 50.
    EXPECT_TRUE(g().LineIntersection(v1, w1, v2, w2));
    EXPECT_EQ(std::pair(w1, w2), std::pair(80L, 50L));
    long a = 0, b = 90, c = 1000, d = 90;
    // The line at y 90 lies below the bottom edge 80, so nothing is left.
    EXPECT_FALSE(g().LineIntersection(a, b, c, d));
    finish();
}

TEST_F(Printing, EndingRestoresTheDeviceAndTheWindowClip)
{
    finish();
    // After finish, queries and drawing refer to the window surface again. A filled box over the
    // full surface turns every window pixel red, so no print clip remains.
    EXPECT_TRUE(g().RectangleIntersection(0, 0, 1, 1));
    EXPECT_EQ(g().Width(), SurfaceWidth);
    g().DrawLine(0, 0, SurfaceWidth, SurfaceHeight, LT_FILLED, Red, LDS_SOLID, 1, true);
    EXPECT_EQ(pixelsOf(Red).size(), size_t(SurfaceWidth * SurfaceHeight));

    QPainter again(&page);
    // A new painter on the page opens with an identity transform, with no print scaling left on
    // the device.
    EXPECT_TRUE(again.worldTransform().isIdentity());
}

TEST(PrintingToPdf, PrimitivesPrintOntoARealPdfFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    TavoraChartCtl ctl;
    ctl.resize(300, 200);
    clsGraphics &g = ctl.mp_oGraphics();
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QPainter painter(&printer);
        ASSERT_TRUE(painter.isActive());
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(3, 3, 0x0000FF);

        g.setCustomPrinting(true);
        g.setCustomWidth(600);
        g.setCustomHeight(400);
        // The area is 600×400 with margins 20 and scale 400, so each chart pixel covers 4×4 device
        // units on the PDF page.
        g.StartPrintControl(&painter, 0, 0, 600, 400, 20, 20, 400);
        g.DrawEdge(10, 10, 200, 40, 0x8000000F, ET_RAISED, true);
        g.DrawHatch(10, 50, 200, 90, Red, FP_DIAGONALCROSS, 5);
        g.GradientFill(10, 100, 200, 120, Black, White, GDT_HORIZONTAL);
        g.DrawFigure(230, 10, 16, 16, FT_CIRCLEARROWUP, Black, Red, LDS_SOLID);
        g.TextOutEx(10, 130, 300, 150, QStringLiteral("Bay 1"), HAL_LEFT, VAL_CENTER, Black,
                    QFont(QStringLiteral("DejaVu Sans"), 9), true);
        g.PaintPicture(picture, 250, 50, 258, 58, 0, 0, true);
        // Drawn while printing, so it is left out as in TheFocusFrameIsLeftOut.
        g.DrawFocusRectangle(10, 10, 200, 40);
        g.setCustomPrinting(false);
        g.EndPrintControl();
    }
    // The PDF is read only after the painter and printer have gone out of scope at the closing
    // brace.
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray content = pdf.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    EXPECT_GT(content.size(), 2000);
    EXPECT_TRUE(content.contains("/Type /Page") || content.contains("/Type/Page"));
    // The masked picture keeps its mask as transparency; a PDF has no raster operations, which
    // would print it as a black box.
    EXPECT_TRUE(content.contains("/SMask"));
}
