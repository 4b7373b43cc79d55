/*
 * Tests the printing path: the header line, the print scale, paging a chart into PDF files, the
 * printer choice and save dialogs inside DoPrint, the PDF suffix rule and the program's
 * command-line print mode. The PrintChart fixture builds a 1000×500 chart under a British English
 * locale with its time line at the start of 4 March 2024. addRows gives each new row one "Service"
 * appointment from 9:00 to 11:00 that day. printPdf sends the chart through PrintChartPages into a
 * landscape, high-resolution PDF in a temporary folder and returns the count it reports. The
 * DoPrint test queues the recorder's answers before each call.
 */
#include "common/print_file.h"
#include "control/tavora_chart_ctl.h"
#include "document/print_chart.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "support/dialog_recorder.h"
#include "support/program_run.h"
#include "timescale/date_time.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using korvane::test::dialogRecorder;
using korvane::test::runProgram;

namespace {

// Seconds are always zero. For example, at(2024, 3, 5, 8, 9) is 08:09:00 on 5 March 2024.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, minute, 0);
}

class PrintChart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected header dates depend on this locale's dd/MM/yyyy form. TearDown puts back
        // the system locale so later tests are not affected.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(dir.isValid());
        chart.InitProperties();
        chart.resize(1000, 500);
        // The one-page test expects the print to start exactly at this position.
        chart.PositionTimeLine(at(2024, 3, 4));
        chart.Redraw();
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    void addRows(int count)
    {
        // Keys run from r1 up to r<count>, and each call starts again from r1.
        for (int r = 1; r <= count; ++r) {
            const QString key = QStringLiteral("r%1").arg(r);
            chart.Rows()->Add(key, QStringLiteral("Bay %1").arg(r));
            chart.GanttItems()->Add(QStringLiteral("Service"), key, at(2024, 3, 4, 9),
                                    at(2024, 3, 4, 11));
        }
    }

    int printPdf(const QString &name)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(name));
        return PrintChartPages(chart, printer, true, QStringLiteral("plan printed"));
    }

    QTemporaryDir dir;
    TavoraChartCtl chart;
};

} // namespace

TEST_F(PrintChart, HeaderLineNamesTheTitleDateAndTime)
{
    // An empty title drops the part before "printed", and leading spaces in a title are trimmed.
    const DateTime now = at(2024, 3, 5, 8, 9);
    EXPECT_EQ(PrintHeaderText(QStringLiteral("/plans/plan.rcd"), now),
              QStringLiteral("/plans/plan.rcd printed at 05/03/2024 at 08:09"));
    EXPECT_EQ(PrintHeaderText(QString(), now), QStringLiteral("printed at 05/03/2024 at 08:09"));
    EXPECT_EQ(PrintHeaderText(QStringLiteral("  Monthly summary Bay 1"), now),
              QStringLiteral("Monthly summary Bay 1 printed at 05/03/2024 at 08:09"));
}

// Fit to width takes whole multiples of the chart's width, a narrower page the exact
// percentage, never 0; otherwise the printer's pixels against the screen's.
TEST(PrintScale, FitToWidthNeverPrintsAtZero)
{
    // A worked trace of the cases: a 3999-wide page over a 1000-wide chart fits 3 whole widths,
    // giving 300. A 900-wide page gives the exact 90. A 5-wide page gives 0.5, which is raised to
    // 1. Without fitting, 600 dpi against 96 gives 625.
    struct Case {
        bool fit;
        long page;
        long chart;
        int printerDpi;
        long expected;
    } cases[] = {
        {true, 3000, 1000, 600, 300}, {true, 3999, 1000, 600, 300}, {true, 900, 1000, 600, 90},
        {true, 5, 1000, 600, 1},      {false, 3000, 1000, 600, 625}, {false, 1, 1000, 96, 100},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PrintScalePercent(c.fit, c.page, c.chart, c.printerDpi, 96), c.expected)
            << c.page << " " << c.chart;
}

TEST_F(PrintChart, RowsThatDoNotFitGoOnOverFurtherPages)
{
    addRows(3);
    EXPECT_EQ(printPdf(QStringLiteral("short.pdf")), 1);
    EXPECT_EQ(chart.PrintControlStart(), at(2024, 3, 4));
    EXPECT_GT(chart.PrintControlEnd(), chart.PrintControlStart());
    // This brings the total to 203 rows, which is more than one page can hold.
    addRows(200);
    EXPECT_GT(printPdf(QStringLiteral("tall.pdf")), 1);
    QFile pdf(dir.filePath(QStringLiteral("tall.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

TEST_F(PrintChart, APdfThatCannotBeWrittenIsReportedAndLeavesNothing)
{
    addRows(2);
    auto &recorder = dialogRecorder();
    // Cancelled at first, which shows the list; then the PDF entry into a missing folder.
    EXPECT_FALSE(DoPrint(chart, true, QStringLiteral("plan")));
    ASSERT_EQ(recorder.choices.size(), 1u);
    const auto &choice = recorder.choices.front();
    EXPECT_EQ(choice.title, QStringLiteral("Print"));
    EXPECT_EQ(choice.label, QStringLiteral("Select printer"));
    // The entry is looked up by its text, so the test holds whatever printers are listed before
    // it.
    const int pdfEntry = int(choice.items.indexOf(QStringLiteral("PDF file…")));
    ASSERT_GE(pdfEntry, 0);

    const QString target = dir.filePath(QStringLiteral("missing/out.pdf"));
    // The save answer names a file inside a folder that does not exist, so writing the PDF must
    // fail.
    recorder.saveAnswers.push_back({target, {}});
    recorder.choiceAnswers.push_back(pdfEntry);
    EXPECT_FALSE(DoPrint(chart, true, QStringLiteral("plan")));
    ASSERT_EQ(recorder.messages.size(), 1u);
    // The error message names the routine where the print failed.
    EXPECT_TRUE(recorder.messages.front().text.contains(QStringLiteral("Sub:bsSupport:DoPrint")));
    EXPECT_FALSE(QFile::exists(target));

    // A name typed without a suffix is printed into that name with ".pdf".
    recorder.choiceAnswers.push_back(pdfEntry);
    recorder.saveAnswers.push_back({dir.filePath(QStringLiteral("plan")), {}});
    EXPECT_TRUE(DoPrint(chart, true, QStringLiteral("plan")));
    // The last save dialog offered only PDF files.
    EXPECT_EQ(recorder.saveRequests.back().filter, QStringLiteral("PDF files (*.pdf)"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plan.pdf"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("plan"))));
}

// A preview's print dialog may name a PDF without its suffix; the print goes to the name with it.
TEST_F(PrintChart, APreviewPrintIntoAFileTypedWithoutSuffixGetsPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("chart")));
    // A name with no suffix gets ".pdf" added, while a name already ending in ".PDF" in capitals
    // is left as it is.
    AddPdfSuffix(printer);
    EXPECT_EQ(printer.outputFileName(), dir.filePath(QStringLiteral("chart.pdf")));
    printer.setOutputFileName(dir.filePath(QStringLiteral("chart.PDF")));
    AddPdfSuffix(printer);
    EXPECT_EQ(printer.outputFileName(), dir.filePath(QStringLiteral("chart.PDF")));
}

TEST(PrintCommand, PrintsATimetableWithoutTouchingIt)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("plan.rcd"));
    {
        TavoraChartCtl chart;
        chart.Rows()->Add(QStringLiteral("bay1"), QStringLiteral("Bay 1"));
        chart.GanttItems()->Add(QStringLiteral("Oil change"), QStringLiteral("bay1"),
                                at(2024, 3, 4, 9), at(2024, 3, 4, 10));
        // WriteXML runs inside the block, so the chart is destroyed before the program reads the
        // file.
        chart.WriteXML(plan);
    }
    QFile file(plan);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are kept to show that printing leaves the timetable unchanged, byte for byte.
    const QByteArray before = file.readAll();
    file.close();
    const QString out = dir.filePath(QStringLiteral("plan.pdf"));

    const auto run = runProgram(QStringLiteral(KORVANE_PLANNER),
                                {QStringLiteral("--print"), plan, QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile pdf(out);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Only these two files may remain, so the run leaves no other file behind in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({QStringLiteral("plan.pdf"), QStringLiteral("plan.rcd")}));

    const QString damaged = dir.filePath(QStringLiteral("damaged.rcd"));
    QFile bad(damaged);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no timetable");
    bad.close();
    // The failing runs cover a missing timetable, damaged content, a non-PDF output name and a
    // missing -o option. Each must exit with code 2 and write exactly one error line.
    const QStringList failing[] = {
        {QStringLiteral("--print"), dir.filePath(QStringLiteral("missing.rcd")), "-o", out},
        {QStringLiteral("--print"), damaged, "-o", dir.filePath(QStringLiteral("d.pdf"))},
        {QStringLiteral("--print"), plan, "-o", dir.filePath(QStringLiteral("plan.png"))},
        {QStringLiteral("--print"), plan},
    };
    for (const QStringList &arguments : failing) {
        const auto failed = runProgram(QStringLiteral(KORVANE_PLANNER), arguments);
        EXPECT_EQ(failed.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(failed.err.count(QLatin1Char('\n')), 1) << failed.err.toStdString();
    }
    // The damaged input must not leave a partial PDF behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("d.pdf"))));
}
