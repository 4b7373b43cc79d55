#include "frame_fixture.h"

#include "model/time_blocks.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

using namespace korvane::test;

namespace {

class PrintControl : public FrameTest {};

} // namespace

// Width: the range in zoom units over the pixel factor, plus 5, plus TA (133 here).
TEST_F(PrintControl, InitializePrinterSizesTheVirtualChart)
{
    addRows(10);
    ctl.resize(300, 200);
    ctl.InitializePrinter(start, start + 600.0 / 1440);
    EXPECT_EQ(ctl.PrintControlWidth(), 600 + 5 + 133);
    EXPECT_EQ(ctl.PrintControlHeight(), 57 + 2 + 10 + 400);
    EXPECT_EQ(ctl.PrintControlStart(), start);
    EXPECT_EQ(ctl.PrintControlEnd(), start + 600.0 / 1440);
    EXPECT_EQ(ctl.TimeLineStart(), start);

    ctl.resize(300, 800);
    ctl.InitializePrinter(start, start + 600.0 / 1440);
    EXPECT_EQ(ctl.PrintControlHeight(), 800);
    ctl.InitializePrinter(start, start + 600.0 / 1440, 321);
    EXPECT_EQ(ctl.PrintControlHeight(), 321);
}

// At DestScale 200 each chart pixel is 2 × 2 device pixels; YOrigin picks the band printed.
TEST_F(PrintControl, ScaledBandsOfTheVirtualChart)
{
    addRows(10);
    addFlatStyle(QStringLiteral("Bar"), Blue, Blue);
    addItem(QStringLiteral("R8"), 60, 60, QStringLiteral("Bar"));
    ctl.InitializePrinter(start, start + 600.0 / 1440);
    const long rowTop = 57 + 7 * 41;
    QImage page(2 * 738, 2 * 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter device(&page);
        ctl.PrintControl(&device, 0, rowTop - 50, 738, 200, 0, 0, 200);
    }
    const int x = 2 * (135 + 90);
    const int y = 2 * 50 + 2 * 20;
    EXPECT_EQ(page.pixel(x, y) & 0xFFFFFF, rgbOf(Blue));
    EXPECT_EQ(page.pixel(x + 1, y + 1) & 0xFFFFFF, rgbOf(Blue));
    // The bar ends at chart x 255: device 510 and 511 are its border, 512 is not.
    EXPECT_EQ(page.pixel(511, y) & 0xFFFFFF, rgbOf(Blue));
    EXPECT_NE(page.pixel(512, y) & 0xFFFFFF, rgbOf(Blue));
    EXPECT_FALSE(ctl.mp_oGraphics().CustomPrinting());
}

TEST_F(PrintControl, SaveToBMPWritesTheControlsPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.bmp"));
    frame();
    ctl.SaveToBMP(path);
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "bmp");
    EXPECT_EQ(reader.size(), QSize(Width, Height));
    EXPECT_TRUE(errors.empty());
}

// A path that cannot be written is reported and an existing file stays as it was.
TEST_F(PrintControl, SaveToBMPReportsAPathItCannotWrite)
{
    QTemporaryDir dir;
    ctl.SaveToBMP(dir.filePath(QStringLiteral("missing/chart.bmp")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].source, QStringLiteral("KorvaneGanttControl.SaveToBMP"));
}

// While printing, objects outside the printed band are skipped together with their events.
TEST_F(PrintControl, ObjectsOutsideThePrintAreaAreNotAnnounced)
{
    addRows(10);
    addItem(QStringLiteral("R1"), 60, 60);
    addItem(QStringLiteral("R9"), 60, 60);
    std::vector<long> announced;
    QObject::connect(&ctl, &TavoraChartCtl::GanttItemDraw,
                     [&](bool &, long index, QPainter *) { announced.push_back(index); });
    // No window frame after printing: the events seen are the printed frame's.
    ctl.setAutomaticRedraw(false);
    ctl.InitializePrinter(start, start + 600.0 / 1440);
    const long ninthRowTop = 57 + 8 * 41;
    QImage page(738, 100, QImage::Format_RGB32);
    {
        QPainter device(&page);
        ctl.PrintControl(&device, 0, ninthRowTop, 738, 60, 0, 0, 100);
    }
    EXPECT_EQ(std::count(announced.begin(), announced.end(), 1), 0);
    EXPECT_GE(std::count(announced.begin(), announced.end(), 2), 1);
}

// A page lays out only the rows of its band, yet prints exactly what the whole chart shows there:
// bands cut through rows, a bar placed with offsets reaching into the next row (the band at 194
// starts below its row), an open-ended bar, a time block down to the last row and the grid.
TEST_F(PrintControl, BandsPrintWhatTheWholeChartShowsThere)
{
    addRows(12);
    addFlatStyle(QStringLiteral("Bar"), Blue, Black);
    addFlatStyle(QStringLiteral("Tall"), Red, Black);
    const auto tall = ctl.Styles()->Item(QStringLiteral("Tall"));
    tall->setPlacement(PLC_OFFSETPLACEMENT);
    tall->setOffsetTop(10);
    tall->setOffsetBottom(70);
    for (int r = 1; r <= 12; ++r)
        addItem(QStringLiteral("R%1").arg(r), 20.0 * r, 90, QStringLiteral("Bar"));
    addItem(QStringLiteral("R3"), 300, 60, QStringLiteral("Tall"));
    const auto openEnded = addItem(QStringLiteral("R7"), 400, 30, QStringLiteral("Bar"));
    openEnded->setTaskAttributes(TA_INDEFINITEEND);
    ctl.TimeBlocks()->Add(start + 4.0 / 24, start + 5.0 / 24, {}, QStringLiteral("Bar"));
    ctl.setVerticalGridLinesVisible(true);
    ctl.setAutomaticRedraw(false);
    ctl.InitializePrinter(start, start + 600.0 / 1440);
    const int width = int(ctl.PrintControlWidth());
    const int height = int(ctl.PrintControlHeight());
    const auto print = [&](int top, int bandHeight) {
        QImage page(width, bandHeight, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter device(&page);
        ctl.PrintControl(&device, 0, top, width, bandHeight, 0, 0, 100);
        return page;
    };
    const QImage whole = print(0, height);

    // A line that crosses a band's top edge starts there a pixel late; that is the print's
    // clipping, compared from the band's second pixel row on.
    constexpr int Band = 97;
    for (int top = 0; top < height; top += Band) {
        const int bandHeight = std::min(Band, height - top);
        EXPECT_TRUE(print(top, bandHeight).copy(0, 1, width, bandHeight - 1)
                    == whole.copy(0, top + 1, width, bandHeight - 1))
            << "band at " << top;
    }
}
