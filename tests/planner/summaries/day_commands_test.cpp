/*
 * Checks the "summary day" and "summary week" commands from the outside. The constructor places
 * five appointments around D, 12 March 2025: one that crosses midnight into D, one that covers all
 * of D, one that ends at D's midnight, one with quotes, a tab and a two-line task, and one on the
 * Sunday. It then writes them to plan.rcd. Each test compares the program's exit code and its
 * exact stdout and stderr with expected tab-separated lines. folderState, taken before and after,
 * shows that a command changed nothing in the folder.
 */
#include "day_summary_fixture.h"

#include "store/addon_data.h"
#include "support/program_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace korvane::test {
namespace {

// "summary day" and "summary week" run as real processes on a timetable written here.
class DayCommandsTest : public DaySummaryTest
{
protected:
    DayCommandsTest()
    {
        // "night" and "late" both start on D − 1, but only "night" ends after midnight, so only it
        // is listed on D.
        addItem("night", "R1", at(D - 1, 22), at(D, 2));
        // Ends at midnight two days on, so it covers all of D + 1 and shows "---" as its end on D.
        auto quoted = addItem("quoted", "R2", at(D, 9), at(D + 2, 0));
        quoted->setText("Say \"hi\"\tnow");
        clsAddOnData tag;
        tag.setValue("$TASKTX", "Wheels\nBrakes");
        quoted->setTag(tag.AddOnData());
        addItem("span", "R1", at(D - 1, 8), at(D + 1, 8));
        addItem("late", "R2", at(D - 1, 20), at(D, 0));
        addItem("sunday", "R1", at(D + 4, 10), at(D + 4, 11, 30));
        file = dir.filePath("plan.rcd");
        chart.WriteXML(file + "|1");
    }

    ProgramRun run(QStringList arguments) const
    {
        return runProgram(QStringLiteral(KORVANE_PLANNER), arguments);
    }

    // The folder's names and the timetable's bytes, to show that a command wrote nothing.
    [[nodiscard]] QString folderState() const
    {
        QFile timetable(file);
        const QByteArray bytes = timetable.open(QIODevice::ReadOnly) ? timetable.readAll() : QByteArray();
        // A new file in the folder changes the entry list, and changed timetable bytes change the
        // hash.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join('|')
               + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }

    QString file;
};

// "---" marks a time that falls outside the day. A field that holds a tab, quote or line break is
// wrapped in quotes with its inner quotes doubled, as readCsv reads them.
const QString Headings = "Start\tEnd\tResource\tCaption\tText\tTasks\n";
const QString NightLine = "---\t02:00\tBay 1\tCaption night\t\t\n";
const QString SpanLine = "---\t---\tBay 1\tCaption span\t\t\n";
const QString QuotedLine = "09:00\t---\tBay 2\tCaption quoted\t\"Say \"\"hi\"\"\tnow\"\t\"Wheels\nBrakes\"\n";

TEST_F(DayCommandsTest, SummaryDayPrintsTheListWithoutTouchingTheFile)
{
    const QString before = folderState();
    const ProgramRun result = run({"summary", "day", file, "--date", "2025-03-12"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.err, "");
    // Without --sort the lines go by Start ascending, where "---" comes first.
    EXPECT_EQ(result.out, Headings + SpanLine + NightLine + QuotedLine);
    EXPECT_EQ(folderState(), before);

    // The day before holds "late", which ends at midnight, with its own start.
    EXPECT_EQ(run({"summary", "day", file, "--date=2025-03-11"}).out,
              Headings + "08:00\t---\tBay 1\tCaption span\t\t\n" + "20:00\t---\tBay 2\tCaption late\t\t\n"
                  + "22:00\t---\tBay 1\tCaption night\t\t\n");
}

// A summary that cannot be written out is no success: the program ends at once after its output,
// and the output that does not reach its file turns the exit code into a failure.
TEST_F(DayCommandsTest, OutputThatCannotBeWrittenFailsTheCommand)
{
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "needs /dev/full";
    QProcess summary;
    // Every write to /dev/full fails. QProcess is used directly so that stdout can go to that
    // file.
    summary.setStandardOutputFile("/dev/full");
    summary.start(QStringLiteral(KORVANE_PLANNER), {"summary", "day", file, "--date", "2025-03-12"});
    ASSERT_TRUE(summary.waitForFinished(60000));
    // Exit code 2 comes only from the failed output, because the same command succeeds on a normal
    // stdout.
    EXPECT_EQ(summary.exitCode(), 2);
    EXPECT_TRUE(summary.readAllStandardError().contains("could not be written"));
}

TEST_F(DayCommandsTest, SortOptionsOrderTheLinesAsHeadingClicksDo)
{
    struct Case {
        QStringList options;
        QString lines;
    };
    const Case cases[] = {
        {{"--sort", "caption"}, NightLine + QuotedLine + SpanLine},
        {{"--sort", "Caption", "--descending"}, SpanLine + QuotedLine + NightLine},
        {{"--sort", "START", "--descending"}, QuotedLine + NightLine + SpanLine},
        {{"--sort", "Start"}, SpanLine + NightLine + QuotedLine},
        {{"--sort", "resource", "--descending"}, QuotedLine + SpanLine + NightLine},
    };
    for (const Case &c : cases) {
        const ProgramRun result = run(QStringList{"summary", "day", file, "--date", "2025-03-12"} + c.options);
        EXPECT_EQ(result.exitCode, 0) << c.options.join(' ').toStdString() << result.err.toStdString();
        EXPECT_EQ(result.out, Headings + c.lines) << c.options.join(' ').toStdString();
    }
}

TEST_F(DayCommandsTest, SummaryWeekPrintsEachDayLedByItsDate)
{
    const ProgramRun result = run({"summary", "week", file, "--date", "2025-03-16"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    // 16 March 2025 is a Sunday in ISO week 11, which runs from 10 to 16 March; days without
    // appointments print no line.
    EXPECT_EQ(result.out,
              "11.KW 2025\n"
              "2025-03-10\t2025-03-16\n"
              "2025-03-11\t08:00\t---\tBay 1\tCaption span\t\t\n"
              "2025-03-11\t20:00\t---\tBay 2\tCaption late\t\t\n"
              "2025-03-11\t22:00\t---\tBay 1\tCaption night\t\t\n"
              "2025-03-12\t" + SpanLine + "2025-03-12\t" + NightLine + "2025-03-12\t" + QuotedLine
                  + "2025-03-13\t---\t---\tBay 2\tCaption quoted\t\"Say \"\"hi\"\"\tnow\"\t\"Wheels\nBrakes\"\n"
                    "2025-03-13\t---\t08:00\tBay 1\tCaption span\t\t\n"
                    "2025-03-16\t10:00\t11:30\tBay 1\tCaption sunday\t\t\n");
}

// Bad input: one line on stderr, exit 2, nothing on stdout, the file as it was.
TEST_F(DayCommandsTest, BadInputExitsWithOneLine)
{
    const QString damaged = dir.filePath("damaged.rcd");
    QFile garbage(damaged);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // Written before folderState is taken, so the check shows that no command touched the damaged
    // file either.
    garbage.write("This is no timetable at all, just some text that is long enough.");
    garbage.close();
    const QString before = folderState();

    struct Case {
        QStringList arguments;
        QString errorStart;
    };
    const Case cases[] = {
        {{"summary", "day", dir.filePath("missing.rcd"), "--date", "2025-03-12"}, dir.filePath("missing.rcd") + ": "},
        {{"summary", "week", damaged, "--date", "2025-03-12"}, damaged + ": "},
        {{"summary", "day", file, "--date", "12.03.2025"}, "--date: "},
        {{"summary", "day", file, "--date", "2025-02-30"}, "--date: "},
        {{"summary", "week", file, "--date", "2025-3-12"}, "--date: "},
        {{"summary", "day", file}, "--date: "},
        {{"summary", "day", file, "--date", "2025-03-12", "--sort", "Key"}, "--sort: "},
        {{"summary", "day", file, "--date", "2025-03-12", "--descending"}, "--descending: "},
    };
    for (const Case &c : cases) {
        const ProgramRun result = run(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.exitCode, 2) << what;
        EXPECT_EQ(result.out, "") << what;
        // Every message starts with the program name and the two command words, for example
        // "KorvanePlanner summary day: ".
        const QString prefix = "KorvanePlanner " + c.arguments.mid(0, 2).join(' ') + ": ";
        EXPECT_TRUE(result.err.startsWith(prefix + c.errorStart)) << what << ": " << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << what << ": " << result.err.toStdString();
    }
    EXPECT_EQ(folderState(), before);
}

} // namespace
} // namespace korvane::test
