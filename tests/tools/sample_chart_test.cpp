#include "control/tavora_chart_ctl.h"
#include "korvane-chart/pdf_print.h"
#include "korvane-chart/sample_chart.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr QSize FrameSize{1280, 720};

// Pixels whose channels differ by more than `tolerance` from the stored frame.
int differingPixels(const QImage &a, const QImage &b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance
                || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    return count;
}

int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray content = file.readAll();
    return int(content.count("/Type /Page\n") + content.count("/Type /Page ") + content.count("/Type /Page>"));
}

} // namespace

// The whole sample frame against the stored one; text may be rendered a little differently by
// other fonts, so up to 3% of the pixels may differ.
TEST(SampleChart, FrameMatchesTheStoredImage)
{
    TavoraChartCtl chart;
    chart.resize(FrameSize);
    sample::build(chart);
    chart.Redraw();
    const QImage frame = chart.mp_oWindowImage().convertToFormat(QImage::Format_RGB32);
    const QImage stored = QImage(QStringLiteral(KORVANE_FIXTURES "/sample_frame.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(stored.size(), FrameSize);
    const int allowed = FrameSize.width() * FrameSize.height() * 3 / 100;
    EXPECT_LE(differingPixels(frame, stored, 24), allowed);
}

// One week at zoom 7 is 1 008 pixels; with the fixed column the chart is cut into two pages
// across, and the window's 720 pixels into two bands down.
TEST(SampleChart, OneWeekPrintsToTheExpectedPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("week.pdf"));
    TavoraChartCtl chart;
    chart.resize(FrameSize);
    sample::build(chart);
    const int pages = printToPdf(chart, {path, sample::startDate(), sample::startDate() + 7, 800});
    EXPECT_EQ(chart.PrintControlWidth(), 1008 + 5 + chart.mt_AfterFixedColumnPosition());
    EXPECT_EQ(pages, 4);
    EXPECT_EQ(pdfPageCount(path), pages);
}
