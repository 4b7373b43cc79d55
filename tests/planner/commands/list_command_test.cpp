/*
 * Runs the planner's list command as a separate program against a timetable that the fixture
 * writes into a temporary folder, and checks its clipboard text (--copy), its HTML and
 * semicolon-separated exports, day selection, sorting and refusals. The fixture's constructor
 * builds the chart and records the file's bytes before each test body runs. expectInputUntouched
 * then confirms that the file, its folder and the fixture's own settings folder were left as they
 * were. Two tests replace the fixture's timetable with a chart of their own, and the refusal test
 * also runs --print and ical.
 */
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "planner/summaries/csv_reader.h"
#include "support/hostile_outputs.h"
#include "support/program_run.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using korvane::test::readCsv;
using korvane::test::runProgram;

namespace {

// Builds a time on the given day of March 2023 in UTC; at(1, 9) is 1 March 2023 at 09:00.
DateTime at(int day, int hour, int minute = 0)
{
    return fromQDateTime(QDateTime(QDate(2023, 3, day), QTime(hour, minute), Qt::UTC));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty array, so it compares equal to an empty file
    // rather than failing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A timetable of three appointments on two resources, and a settings folder of its own so that
// the user's layouts stay out of it.
class ListCommandTest : public ::testing::Test
{
protected:
    ListCommandTest()
    {
        // The settings folder is set before any chart is made, with a trailing slash added to its
        // path; expectInputUntouched later requires it to stay empty.
        qputenv("KORVANE-RC-LOCAL-FOLDER", (settings.path() + QLatin1Char('/')).toLocal8Bit());
        TavoraChartCtl chart;
        chart.Rows()->Add("R1", "Bay 1");
        chart.Rows()->Add("R2", "Bay 2");
        // Appointment A runs 09:00 to 10:30 on 1 March, and its caption holds the characters that
        // HTML escaping and clipboard quoting must handle.
        chart.GanttItems()->Add("Oil <change> & \"more\"", "R1", at(1, 9), at(1, 10, 30), "A");
        // Appointment B spans 2 to 3 March, so a day selection can catch it on either day; its
        // text, set below, spans two lines.
        chart.GanttItems()->Add("Tyres; winter", "R2", at(2, 8), at(3, 12), "B");
        chart.GanttItems()->Item("B")->setText("line one\nline two");
        chart.GanttItems()->Add("Brakes", "R1", at(5, 13), at(5, 14), "C");
        chart.WriteXML(timetable + QStringLiteral("|1"));
        original = contentOf(timetable);
    }
    // Removes the variable again so later tests in the same process do not inherit this fixture's
    // settings folder.
    ~ListCommandTest() override { qunsetenv("KORVANE-RC-LOCAL-FOLDER"); }

    [[nodiscard]] korvane::test::ProgramRun list(const QStringList &arguments) const
    {
        return runProgram(QStringLiteral(KORVANE_PLANNER),
                          QStringList{QStringLiteral("list"), timetable} + arguments);
    }

    // The timetable is read only: the file keeps its bytes and nothing appears beside it.
    void expectInputUntouched() const
    {
        EXPECT_EQ(contentOf(timetable), original);
        // The folder must still hold exactly one file, the timetable, so any output or side file
        // written beside it fails here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1)
            << QDir(folder.path()).entryList(QDir::Files).join(' ').toStdString();
        EXPECT_TRUE(QDir(settings.path()).isEmpty());
    }

    QTemporaryDir settings;
    QTemporaryDir folder;
    QTemporaryDir out;
    // Initialised from folder, so folder must stay declared above it, since members are built in
    // declaration order.
    QString timetable = folder.filePath(QStringLiteral("plan.rcd"));
    QByteArray original;
};

QString date(int day)
{
    // Midnight of the day in the "Short Date" form, so expected dates follow whatever FormatDate
    // gives rather than a fixed spelling.
    return FormatDate(at(day, 0), QStringLiteral("Short Date"));
}

} // namespace

TEST_F(ListCommandTest, CopyPrintsTheClipboardTextOfEveryLine)
{
    const auto run = list({"--copy"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, "");
    const QStringList lines = run.out.split("\r\n");
    ASSERT_EQ(lines.size(), 5); // heading, three lines, and the end of the last
    EXPECT_EQ(lines[0], "Resource\tCaption\tDate start\tTime start\tEnd Date\tEnd Time\tText\t");
    // The caption is quoted with its inner quotes doubled; times print as fractions of a day,
    // 09:00 as 9/24 = 0.375 and 10:30 as 10.5/24 = 0.4375; the empty text is followed by the tab
    // that ends every line, the heading's too.
    EXPECT_EQ(lines[1], "Bay 1\t\"Oil <change> & \"\"more\"\"\"\t" + date(1) + "\t0.375\t" + date(1)
                            + "\t0.4375\t\t");
    // Row 0 is the heading and row 1 appointment A, so row 2 is B; its quoted two-line text reads
    // back as one field.
    EXPECT_EQ(readCsv(run.out, '\t')[2].value(6), "line one\nline two");
    expectInputUntouched();
}

TEST_F(ListCommandTest, ExportsWriteHtmlOrSemicolonText)
{
    // The upper-case suffix still selects the HTML export.
    const QString html = out.filePath("list.HTML");
    ASSERT_EQ(list({"-o", html}).exitCode, 0);
    const QString page = QString::fromUtf8(contentOf(html));
    EXPECT_TRUE(page.contains("<title>All Appointments</title>"));
    // The caption's angle brackets, ampersand and quotes are escaped, and the line break in B's
    // text becomes a br tag.
    EXPECT_TRUE(page.contains("<td>Oil &lt;change&gt; &amp; &quot;more&quot;</td>"));
    EXPECT_TRUE(page.contains("<td>line one<br>line two</td>"));

    const QString csv = out.filePath("list.txt");
    ASSERT_EQ(list({"-o", csv}).exitCode, 0);
    const auto rows = readCsv(QString::fromUtf8(contentOf(csv)));
    // The heading plus three appointments; B's two-line text stays inside one quoted record and
    // adds no row.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2], (QStringList{"Bay 2", "Tyres; winter", date(2),
                                    FormatDate(at(2, 8), "Short Time"), date(3),
                                    FormatDate(at(3, 12), "Short Time"), "line one\nline two"}));
    expectInputUntouched();
}

// --from and --to select the lines that touch their days; --sort clicks a heading and sorts.
TEST_F(ListCommandTest, DaysSelectAndHeadingsSort)
{
    const struct {
        QStringList arguments;
        QStringList firstFields; // the first field of every line printed
    } cases[] = {
        {{"--from", "2023-03-03", "--to", "2023-03-04"}, {"Bay 2"}}, // one line: no heading
        {{"--from", "2023-03-02"}, {"Resource", "Bay 2", "Bay 1"}},
        {{"--to", "2023-03-01"}, {"Bay 1"}},
        {{"--from", "2023-03-04", "--to", "2023-03-04"}, {"Resource"}},
        {{"--sort", "resource", "--descending"}, {"Resource", "Bay 2", "Bay 1", "Bay 1"}},
        {{"--sort", "Caption"}, {"Resource", "Bay 1", "Bay 1", "Bay 2"}},
    };
    // With --from 2023-03-02, appointment A on 1 March drops out and B, then C, follow the heading
    // in chart order; with both bounds on 4 March nothing matches and only the heading prints,
    // while a single match, as for 3 to 4 March, prints without one.
    for (const auto &c : cases) {
        const auto run = list(QStringList{"--copy"} + c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList first;
        for (const QStringList &line : readCsv(run.out, '\t'))
            first << line.value(0);
        EXPECT_EQ(first, c.firstFields) << c.arguments.join(' ').toStdString();
    }
    const auto sorted = list({"--copy", "--sort", "Caption"});
    // Sorted by caption, the line after the heading must be Brakes, ahead of Oil and Tyres.
    EXPECT_TRUE(sorted.out.section("\r\n", 1, 1).contains("Brakes"));
}

TEST_F(ListCommandTest, BadInputExitsWithOneLineAndWritesNothing)
{
    const QString target = out.filePath("list.csv");
    const QStringList cases[] = {
        {"--copy", "-o", target},
        {},
        {"-o", target, "--from", "2023-02-30"},
        {"-o", target, "--from", "2023-03-05", "--to", "2023-03-01"},
        {"-o", target, "--sort", "Nonsense"},
        {"-o", target, "--descending"},
        {"-o", out.filePath("missing/list.csv")},
        {"-o", QString()},
    };
    // In order: --copy together with -o, neither of them, an impossible date, --from after --to,
    // an unknown heading, --descending without --sort, a missing output folder and an empty path;
    // each ends with code 2, one line on stderr and nothing in out.
    for (const QStringList &arguments : cases) {
        const auto run = list(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(QDir(out.path()).isEmpty()) << arguments.join(' ').toStdString();
    }
    // A bad date names its option as the user wrote it.
    const auto badDate = list({"-o", target, "--from", "2023-02-30"});
    EXPECT_TRUE(badDate.err.contains(" --from: expects YYYY-MM-DD")) << badDate.err.toStdString();
    const auto overwrite = list({"-o", timetable});
    EXPECT_EQ(overwrite.exitCode, 2);
    const auto missing = runProgram(QStringLiteral(KORVANE_PLANNER),
                                    {"list", folder.filePath("none.rcd"), "--copy"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.contains("none.rcd"));
    expectInputUntouched();
}

// The list's export, --print and ical refuse what every output refuses: links, devices, folders and the
// timetable by any name; nothing beside the timetable changes.
TEST_F(ListCommandTest, HostileOutputsAreRefusedUntouched)
{
    const std::pair<QString, QString> commands[] = {{"list", "csv"}, {"--print", "pdf"}, {"ical", "ics"}};
    for (const auto &[command, suffix] : commands) {
        for (const auto &target : korvane::test::makeHostileTargets(folder.path(), timetable, suffix)) {
            // The timetable as a target does not end in the suffix; it is checked in the loop
            // after this one.
            if (!target.path.endsWith(suffix))
                continue; // the timetable itself, below
            // Taken before each run, so every refusal is compared with the folder as it was just
            // before it.
            const auto before = korvane::test::folderState(folder.path());
            const auto run = runProgram(QStringLiteral(KORVANE_PLANNER), {command, timetable, "-o", target.path});
            const std::string what = (command + " to " + target.what).toStdString();
            EXPECT_EQ(run.exitCode, 2) << what;
            EXPECT_EQ(run.err.count('\n'), 1) << what << run.err.toStdString();
            EXPECT_EQ(korvane::test::folderState(folder.path()), before) << what;
        }
    }
    for (const QString &command : {QStringLiteral("list"), QStringLiteral("ical")})
        EXPECT_EQ(runProgram(QStringLiteral(KORVANE_PLANNER), {command, timetable, "-o", timetable}).exitCode, 2);
    EXPECT_EQ(contentOf(timetable), original);
}

// Cells a spreadsheet would take for formulas are kept text in the export and the clipboard
// text; plain numbers, and the HTML export, stay as they were.
TEST_F(ListCommandTest, FormulaCellsAreKeptText)
{
    {
        TavoraChartCtl chart;
        chart.Rows()->Add("R1", "=cmd|' /C calc'!A0");
        chart.GanttItems()->Add("@SUM(1+1)", "R1", at(1, 9), at(1, 10), "A");
        chart.GanttItems()->Item("A")->setText("-2+3");
        chart.GanttItems()->Add("-12,5", "R1", at(2, 9), at(2, 10), "B");
        chart.GanttItems()->Item("B")->setText("+cmd");
        QFile::remove(timetable);
        chart.WriteXML(timetable + QStringLiteral("|1"));
    }
    const QString csv = out.filePath("list.csv");
    ASSERT_EQ(list({"-o", csv}).exitCode, 0);
    const QString text = QString::fromUtf8(contentOf(csv));
    // Cells opening with = or @ get a leading apostrophe and are quoted, so a spreadsheet reads
    // them as text.
    EXPECT_TRUE(text.contains("\"'=cmd|' /C calc'!A0\";\"'@SUM(1+1)\";")) << text.toStdString();
    // Text opening with - or + that is not a plain number, such as -2+3 or +cmd, is prefixed as
    // well, while -12,5 below stays unquoted and unchanged.
    EXPECT_TRUE(text.contains(";\"'-2+3\"\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains(";-12,5;")) << text.toStdString();
    EXPECT_TRUE(text.contains(";\"'+cmd\"\r\n")) << text.toStdString();

    const auto copy = list({"--copy"});
    ASSERT_EQ(copy.exitCode, 0);
    EXPECT_TRUE(copy.out.contains("\"'=cmd|' /C calc'!A0\"\t\"'@SUM(1+1)\"\t")) << copy.out.toStdString();

    const QString html = out.filePath("list.html");
    ASSERT_EQ(list({"-o", html}).exitCode, 0);
    // The HTML export keeps the resource name without the apostrophe.
    EXPECT_TRUE(QString::fromUtf8(contentOf(html)).contains("<td>=cmd|' /C calc'!A0</td>"));
}

// An export in the chart's order is read and written a part at a time; a list sorted by the key,
// which here is that order too, is made from the whole table. Both give the same bytes, also
// for days selected across the parts' seams.
TEST_F(ListCommandTest, AnExportInPartsEqualsTheWholeTablesExport)
{
    {
        TavoraChartCtl chart;
        chart.Rows()->Add("R1", "Bay 1");
        chart.Rows()->Add("R2", "Bay <2> \"east\"");
        for (int i = 0; i < 9000; ++i) {
            // i / 500 adds whole days and (i % 8) / 24.0 adds hours, so each of 18 days holds 500
            // appointments starting between 08:00 and 15:00; i = 1003 starts on 3 March at 11:00.
            const DateTime start = at(1, 8) + i / 500 + (i % 8) / 24.0;
            // Every third appointment, from i = 0, goes to R2, whose name needs HTML escaping;
            // captions hold a semicolon for quoting; keys are zero-padded, K01003 for i = 1003, so
            // sorting by ID keeps the order of creation.
            chart.GanttItems()->Add(QStringLiteral("Job %1; =x").arg(i), i % 3 ? "R1" : "R2", start,
                                    start + 0.04, QStringLiteral("K%1").arg(i, 5, 10, QLatin1Char('0')));
        }
        QFile::remove(timetable);
        chart.WriteXML(timetable + QStringLiteral("|1"));
    }
    const QStringList selections[] = {{}, {"--from", "2023-03-08", "--to", "2023-03-17"}};
    for (const QString suffix : {"csv", "html"}) {
        for (const QStringList &days : selections) {
            const QString parts = out.filePath("parts." + suffix);
            const QString whole = out.filePath("whole." + suffix);
            ASSERT_EQ(list(QStringList{"-o", parts} + days).exitCode, 0);
            ASSERT_EQ(list(QStringList{"-o", whole, "--sort", "ID"} + days).exitCode, 0);
            const QByteArray written = contentOf(parts);
            // The selection of 8 to 17 March covers i / 500 from 7 to 16, ten days of 500, so 5000
            // appointments; the whole table gives 9000.
            EXPECT_GT(written.count('\n'), days.isEmpty() ? 9000 : 4000) << suffix.toStdString();
            EXPECT_EQ(written, contentOf(whole)) << suffix.toStdString() << days.join(' ').toStdString();
        }
    }
}
