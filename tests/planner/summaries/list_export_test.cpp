/*
 * Tests list exports and printing: how the suffix picks HTML or CSV, cell escaping, CSV that reads
 * back into its fields, and that a streamed export matches the whole document byte for byte. They
 * also check that failed, linked or device targets are refused, and run the menu-driven export
 * through the ListTest fixture, whose dialog recorder supplies the file name and filter. Printing
 * is checked through the page arithmetic of PlanListPages, a real PDF whose pages are counted, and
 * the texts of the preview dialog's actions.
 */
#include "planner/summaries/csv_reader.h"
#include "planner/summaries/list_fixture.h"

#include "summaries/list_grid_support.h"
#include "summaries/list_print.h"
#include "summaries/list_text.h"
#include "timescale/date_format.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <QPrintPreviewDialog>
#include <QPrinter>

using namespace korvane::test;

namespace {

// A whole day number; fractions added to it are times of day, so Day + 0.375 is 09:00 (0.375 ×
// 1440 = 540 minutes).
constexpr DateTime Day = 45000;

// Gives an empty array when the file cannot be opened, so a file that was never written compares
// as empty.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Headings plus two lines: the first line holds markup, an ampersand, double quotes, a ";" and a
// CRLF, and the second ends in an empty cell, so both HTML escaping and CSV quoting are needed.
const ListTexts Awkward{{"Caption", "Text"},
                        {{"<b>Tom & Jerry</b>", "say \"hi\"; then\r\nleave"}, {"plain", ""}}};

} // namespace

TEST(ListTextTest, TheFormatFollowsTheSuffixOnly)
{
    // Only the last suffix counts, compared without regard to case: ".txt", a dot in a folder name
    // and ".html.bak" all fall back to Csv.
    const struct {
        const char *path;
        ExportFormat format;
    } cases[] = {
        {"/tmp/list.HTM", ExportFormat::Html},
        {"/tmp/list.html", ExportFormat::Html},
        {"/tmp/list.Html", ExportFormat::Html},
        {"/tmp/list.csv", ExportFormat::Csv},
        {"/tmp/list.txt", ExportFormat::Csv},
        {"/srv/web.htdocs/list.csv", ExportFormat::Csv},
        {"/tmp/list.html.bak", ExportFormat::Csv},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ExportFormatFor(QString::fromLatin1(c.path)), c.format) << c.path;
}

TEST(ListTextTest, HtmlEscapesEveryCell)
{
    // The CRLF inside a cell must come out as a single <br>, quotes as &quot;, and the ";"
    // unchanged.
    const QString html = HtmlDocument(QStringLiteral("All Appointments"), Awkward);
    EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(html.contains("<title>All Appointments</title>"));
    EXPECT_TRUE(html.contains("<tr><th>Caption</th><th>Text</th></tr>"));
    EXPECT_TRUE(html.contains(
        "<tr><td>&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;</td><td>say &quot;hi&quot;; then<br>leave</td></tr>"));
    EXPECT_FALSE(html.contains("<b>"));
}

TEST(ListTextTest, CsvAndClipboardTextSplitBackIntoTheFields)
{
    // Exactly three records (heading plus two lines) mean the embedded CRLF and ";" were quoted
    // rather than splitting fields or records.
    const std::vector<QStringList> read = readCsv(CsvDocument(Awkward));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0], Awkward.headings);
    EXPECT_EQ(read[1], Awkward.lines[0]);
    EXPECT_EQ(read[2], Awkward.lines[1]);
    // The empty last cell still leaves its separator before the CRLF.
    EXPECT_TRUE(CsvDocument(Awkward).endsWith("plain;\r\n"));

    // the tab is the clipboard's separator; a ";" needs no quotes there
    EXPECT_EQ(ClipboardDocument({{"a;b", "c\td"}, {}}, true), "a;b\t\"c\td\"\t\r\n");
}

// Written line by line, an export has the bytes of the whole document made at once: markup and
// formula-like cells, line breaks, a character beyond the basic plane and a lone surrogate half at
// the end of a cell (each piece is converted on its own).
TEST(ListTextTest, AStreamedExportHasTheBytesOfTheWholeDocument)
{
    // Three columns, so the non-ASCII heading and the formula-like and signed-number cells go
    // through both writers.
    const ListTexts texts{{"Caption", "Text", QString::fromUtf8("Fahrzeug \xC3\xBC")},
                          {{"<b>Tom & Jerry</b>", "say \"hi\"; then\r\nleave", "=SUM(A1)"},
                           {QString::fromUtf8("\xF0\x9F\x9A\x97 Golf VI"), QString(QChar(0xD83D)), "-12"},
                           {"", "plain", "\n"}}};
    // WriteExport gets only the headings, the line count and a callback that hands out one line
    // per index, so lines are pulled one at a time; the title with angle brackets checks that both
    // paths escape it alike.
    for (const ExportFormat format : {ExportFormat::Html, ExportFormat::Csv}) {
        QBuffer streamed;
        streamed.open(QIODevice::WriteOnly);
        WriteExport(streamed, format, "All <Appointments>", texts.headings, texts.lines.size(),
                    [&](std::size_t line) { return texts.lines[line]; });
        EXPECT_EQ(streamed.data(), ExportDocument(format, "All <Appointments>", texts)) << int(format);
    }
}

TEST(ListTextTest, AFileThatCannotBeWrittenLeavesNoPartialFile)
{
    // The folder "missing-folder" is never created, so the write must fail; a returned message
    // means failure, and no file may be left at the target.
    QTemporaryDir dir;
    const QString blocked = dir.filePath("missing-folder/list.csv");
    EXPECT_TRUE(WriteExportFile(blocked, "All Appointments", Awkward).has_value());
    EXPECT_FALSE(QFile::exists(blocked));
}

TEST(ListTextTest, AnExportNeverWritesThroughALinkOrOntoADevice)
{
    QTemporaryDir dir;
    // A real file that the link points to; its content must survive the refused export unchanged.
    const QString timetable = dir.filePath("plan.rcd");
    {
        QFile file(timetable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("timetable");
    }
    const QString link = dir.filePath("list.csv");
    ASSERT_TRUE(QFile::link(timetable, link));

    // The refusal has to name the symbolic link, and the link itself must stay a link rather than
    // be replaced by a regular file.
    const std::optional<QString> refused = WriteExportFile(link, "All Appointments", Awkward);
    ASSERT_TRUE(refused.has_value());
    EXPECT_TRUE(refused->contains("symbolic link")) << refused->toStdString();
    EXPECT_EQ(contentOf(timetable), "timetable");
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // Writing bytes to a device path is refused as well, reported the same way as any other
    // failure.
    EXPECT_TRUE(WriteExportBytes("/dev/null", "x").has_value());
}

// The uppercase ".HTM" still gives HTML, and the save request must carry the caption, the filter
// list and "html" as default suffix.
TEST_F(ListTest, ExportWritesTheVisibleColumnsAsShown)
{
    addAppointments({{"A", "R1", Day + 0.375, Day + 0.5}, {"B", "R2", Day + 1, Day + 1.25}});
    chart.GanttItems()->Item("A")->setCaption("<Tom & \"Jerry\">");
    store.UpdateItem(chart.GanttItems()->Item("A"), QString());
    openList();

    const QString html = dir.filePath("list.HTM");
    dialogRecorder().saveAnswers.push_back({html, "Internet files (*.html)"});
    trigger("mnuExport");
    ASSERT_EQ(dialogRecorder().saveRequests.size(), 1u);
    EXPECT_EQ(dialogRecorder().saveRequests[0].caption, "Export file ");
    EXPECT_EQ(dialogRecorder().saveRequests[0].filter, ExportFilters());
    EXPECT_EQ(dialogRecorder().saveRequests[0].defaultSuffix, "html");
    const QString written = QString::fromUtf8(contentOf(html));
    EXPECT_TRUE(written.contains("<td>&lt;Tom &amp; &quot;Jerry&quot;&gt;</td>"));
    // Cells are written as the grid shows them, so the start time is the "Short Time" text, not
    // the raw fraction 0.375.
    EXPECT_TRUE(written.contains("<td>" + FormatDate(Day + 0.375, "Short Time") + "</td>"));

    // a name without a suffix takes the chosen filter's
    dialogRecorder().saveAnswers.push_back({dir.filePath("list"), "Export files (*.csv)"});
    selectLines({1});
    trigger("mnuExport");
    const std::vector<QStringList> read =
        readCsv(QString::fromUtf8(contentOf(dir.filePath("list.csv"))));
    ASSERT_EQ(read.size(), 2u);
    // The headings are those of the visible columns in display order.
    EXPECT_EQ(read[0], (QStringList{"Resource", "Caption", "Date start", "Time start", "End Date",
                                    "End Time", "Text"}));
    EXPECT_EQ(read[1][1], "Caption B");
}

TEST_F(ListTest, ACancelledExportWritesNothing)
{
    addAppointments({{"A", "R1", Day, Day + 0.1}});
    openList();
    // No save answer is queued here; the dialog is still asked once, and no file starting with
    // "list" may appear in the folder.
    trigger("mnuExport");
    EXPECT_EQ(dialogRecorder().saveRequests.size(), 1u);
    EXPECT_EQ(QDir(dir.path()).entryList({"list*"}).size(), 0);
}

// Lines fill each page below the title line and the heading row.
TEST(ListPrintTest, PagesHoldWhatFitsBelowTheirTitle)
{
    const struct {
        int lines, pageHeight, titleHeight, headingHeight, lineHeight;
        int perPage, pages;
    } cases[] = {
        {120, 1000, 40, 20, 20, 47, 3},
        {94, 1000, 40, 20, 20, 47, 2},
        {0, 1000, 40, 20, 20, 47, 1},
        {5, 50, 40, 20, 20, 1, 5}, // a page too small still takes a line
    };
    // Worked case: (1000 − 40 − 20) / 20 = 47 lines per page, so 120 lines need 3 pages and 94
    // exactly 2; zero lines still give one page, and a 50-high page with no room left still takes
    // one line, so 5 lines need 5 pages.
    for (const auto &c : cases) {
        const ListPageLayout layout =
            PlanListPages(c.lines, c.pageHeight, c.titleHeight, c.headingHeight, c.lineHeight);
        EXPECT_EQ(layout.linesPerPage, c.perPage) << c.lines << " " << c.pageHeight;
        EXPECT_EQ(layout.pageCount, c.pages) << c.lines << " " << c.pageHeight;
    }
    // The title puts the caption on the left and "page N" on the right; only the day number is
    // checked in the centre, since the rest of the date format may vary.
    const ListPageTitle title =
        ListPrintTitle("All Appointments", QDateTime(QDate(2026, 12, 13), QTime(7, 5)), 3);
    EXPECT_EQ(title.left, "All Appointments");
    EXPECT_EQ(title.right, "page 3");
    EXPECT_TRUE(title.centre.contains("13")) << title.centre.toStdString();
}

TEST(ListPrintTest, HundredTwentyLinesPrintOnTheExpectedPages)
{
    QTemporaryDir dir;
    ListTexts texts{{"Resource", "Caption"}, {}};
    for (int i = 0; i < 120; ++i)
        texts.lines.push_back({QStringLiteral("Bay %1").arg(i % 3), QStringLiteral("Job %1").arg(i)});
    // A4 with 10 mm margins written to a PDF file, so the page count can be read back from the
    // file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("list.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);

    const int pages = PrintListTexts(printer, "All Appointments", texts, {}, QDateTime::currentDateTime());
    // A4 at the default font takes some 50 to 70 lines: more than one page, fewer than four
    EXPECT_GE(pages, 2);
    EXPECT_LE(pages, 3);
    const QByteArray pdf = contentOf(dir.filePath("list.pdf"));
    // A page object is followed by a newline, CR or space; this leaves out "/Type /Pages", whose
    // next character is "s".
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              pages);
}

TEST(ListPrintTest, ThePreviewCommandsGetTheListsTexts)
{
    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    // The preview builds its own actions; after SetPreviewTexts each listed text must be among the
    // dialog's child actions.
    SetPreviewTexts(preview);
    QStringList texts;
    for (QAction *action : preview.findChildren<QAction *>())
        texts << action->text();
    for (const char *text : {"Page back", "Next page", "First page", "Last page", "Zoom in",
                             "Zoom out", "Adjust to window size", "Print"})
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text << texts.join('|').toStdString();
}
