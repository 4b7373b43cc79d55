#include "control/tavora_chart_ctl.h"
#include "korvane-chart/pdf_print.h"
#include "korvane-chart/sample_timetable.h"
#include "korvane-chart/view_source.h"
#include "model/gantt_items.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

// show and render on timetable files: the frame a file renders, pictures without scroll bars,
// PDF pages that fill the printable width, and bad input.

namespace {

struct Outcome {
    int exitCode = -1;
    QString errors;
};

Outcome korvaneChart(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KORVANE_CHART_TOOL), arguments);
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class ViewFile : public ::testing::Test
{
protected:
    // A generated timetable of `rows` resources and `items` appointments, written once.
    QString timetable(const char *name, long rows, long items)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        TavoraChartCtl chart;
        chart.InitProperties();
        fillSampleTimetable(chart, {rows, items, 7});
        chart.WriteXML(path + QStringLiteral("|1"));
        return path;
    }
    QString out(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
};

} // namespace

// The PNG of a file is the frame the window shows at the same size, with the first appointment
// near the left edge of the time line; the file is left as it was.
TEST_F(ViewFile, RenderWritesTheFrameTheWindowShows)
{
    const QString file = timetable("small.rcd", 8, 40);
    const QByteArray before = digestOf(file);
    const Outcome run = korvaneChart({QStringLiteral("render"), file, QStringLiteral("-o"), out("small.png"),
                                      QStringLiteral("--size"), QStringLiteral("900x500")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(digestOf(file), before);

    TavoraChartCtl window;
    window.resize(900, 500);
    // A file has no keyboard focus to mark; the window shown alone would take it.
    window.setFocusPolicy(Qt::NoFocus);
    loadViewSource(window, {file, {}, {}, {}});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Redraw();
    ASSERT_TRUE(window.vsbVertical()->isHidden());
    const QImage shown = window.mp_oWindowImage().convertToFormat(QImage::Format_RGB32);
    const QImage rendered = QImage(out("small.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rendered.size(), shown.size());
    EXPECT_TRUE(rendered == shown);

    const DateTime first = *firstAppointment(window);
    const long x = window.mp_lGetXCoordinateFromDate(first);
    EXPECT_GE(x, window.mt_TimeLineLeft());
    EXPECT_LT(x, window.mt_TimeLineLeft() + 100);
}

// Rows beyond the picture's height would give the window a vertical scroll bar; the picture has
// none and no empty strip in its place: the row lines reach the right border.
TEST_F(ViewFile, MoreRowsThanFitLeaveNoStripAtTheRight)
{
    const QString file = timetable("tall.rcd", 60, 0);
    const Outcome run = korvaneChart({QStringLiteral("render"), file, QStringLiteral("-o"), out("tall.png"),
                                      QStringLiteral("--size"), QStringLiteral("600x300")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage picture = QImage(out("tall.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(600, 300));

    TavoraChartCtl chart;
    chart.resize(600, 300);
    loadViewSource(chart, {file, {}, {}, {}});
    chart.setScrollBarsVisible(false);
    chart.Redraw();
    // The row lines run to the last column before the right margin, as they do well inside the
    // time area; a strip left for a scroll bar would stop them short.
    const int right = int(chart.mt_RightMargin()) - 1;
    ASSERT_GE(right, 600 - 4);
    for (int y = int(chart.mt_TopClientArea()); y < 300 - 4; ++y)
        ASSERT_EQ(picture.pixel(right, y), picture.pixel(right - 40, y)) << "y " << y;
}

// Bands fill the printable width to the pixel, keep the chart's proportions and go on down.
TEST_F(ViewFile, PdfPagesFillThePrintableWidth)
{
    const struct {
        QSize chart;
        QSize printable;
        long pageWidth;
        int across;
        int down;
    } cases[] = {
        {{1000, 3000}, {1000, 700}, 0, 1, 5},
        {{1280, 700}, {1047, 718}, 0, 1, 1},
        {{1280, 2000}, {1047, 718}, 0, 1, 3},
        {{2000, 500}, {1047, 718}, 800, 3, 1},
    };
    for (const auto &c : cases) {
        const PageGrid grid = pageGrid(c.chart, c.printable, c.pageWidth);
        EXPECT_NEAR(grid.bandWidth * grid.scale, c.printable.width(), 1.0) << c.chart.width();
        EXPECT_LE(grid.bandHeight * grid.scale, c.printable.height() + 1e-9);
        EXPECT_EQ(grid.across, c.across);
        EXPECT_EQ(grid.down, c.down);
    }

    // Printed onto a page-sized image: the chart's right border lands on the last column.
    const QString file = timetable("print.rcd", 30, 100);
    TavoraChartCtl chart;
    chart.resize(1280, 720);
    loadViewSource(chart, {file, {}, {}, {}});
    chart.setScrollBarsVisible(false);
    chart.Redraw();
    chart.InitializePrinter(chart.TimeLineStart(), chart.TimeLineEnd());
    const QSize printable(1047, 718);
    const PageGrid grid =
        pageGrid({int(chart.PrintControlWidth()), int(chart.PrintControlHeight())}, printable, 0);
    QImage page(printable, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const int pages = printPages(chart, painter, grid, [] { return false; });
    painter.end();
    EXPECT_EQ(pages, 1);
    int rightmost = -1;
    for (int x = page.width() - 1; x >= 0 && rightmost < 0; --x)
        for (int y = 0; y < page.height() && rightmost < 0; ++y)
            if ((page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                rightmost = x;
    EXPECT_GE(rightmost, printable.width() - 2);
}

// A missing or damaged file, an unknown output type and an empty size: exit 2, one line on
// stderr, nothing written and the input untouched.
TEST_F(ViewFile, BadInputExitsTwoAndWritesNothing)
{
    const QString damaged = out("damaged.rcd");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("SQLite format 3").append(4000, '\x5a'));
    }
    const QByteArray before = digestOf(damaged);
    const QString good = timetable("good.rcd", 3, 5);
    const QStringList cases[] = {
        {out("missing.rcd"), QStringLiteral("-o"), out("a.png")},
        {damaged, QStringLiteral("-o"), out("a.png")},
        {damaged, QStringLiteral("-o"), out("a.pdf")},
        {good, QStringLiteral("-o"), out("a.gif")},
        {good, QStringLiteral("-o"), out("a.png"), QStringLiteral("--size"), QStringLiteral("0x0")},
        {good, QStringLiteral("--sample"), QStringLiteral("-o"), out("a.png")},
    };
    for (const QStringList &arguments : cases) {
        const Outcome run = korvaneChart(QStringList{QStringLiteral("render")} << arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.errors.count(QLatin1Char('\n')), 1) << run.errors.toStdString();
    }
    const Outcome show = korvaneChart({QStringLiteral("show"), out("missing.rcd")});
    EXPECT_EQ(show.exitCode, 2);
    EXPECT_EQ(show.errors.count(QLatin1Char('\n')), 1) << show.errors.toStdString();

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("damaged.rcd"), QStringLiteral("good.rcd")}));
    EXPECT_EQ(digestOf(damaged), before);
}
