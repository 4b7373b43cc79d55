/*
 * Exercises korvane-chart's file commands (sample, convert, info, render, show) by running the
 * built executable. Where content matters, it also loads the files in-process with TavoraChartCtl.
 * korvaneChart captures the exit code, stdout and stderr, and info turns the one-line JSON summary
 * into an object so whole summaries can be compared. expectFailure holds the failure contract:
 * exit 2, a single stderr line naming the subject, and empty stdout. Input files are compared byte
 * for byte before and after, to show that reading them never writes to them.
 */
#include "control/tavora_chart_ctl.h"
#include "korvane-chart/timetable_io.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "properties/property_store.h"

#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(KORVANE_FIXTURES "/legacy/") + QString::fromLatin1(name);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file yields an empty array, the same as an empty file would.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // An ASSERT here returns only from this helper, so the caller carries on, but the test is
    // still marked as failed.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun korvaneChart(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(KORVANE_CHART_TOOL), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    // A crash reports -1 in place of the exit code, so it can never pass as success or as the
    // expected exit 2.
    return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
            QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

QJsonObject info(const QString &file)
{
    const ToolRun run = korvaneChart({QStringLiteral("info"), file});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The summary is one line of compact JSON. If the output is not JSON, fromJson gives a null
    // document and object() an empty object, which then fails the comparisons.
    EXPECT_EQ(run.out.count('\n'), 1);
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// A failure: exit code 2 and one line on stderr that names the subject.
void expectFailure(const ToolRun &run, const QString &subject)
{
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(subject)) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}

class KorvaneChartTool : public ::testing::Test
{
protected:
    [[nodiscard]] QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(KorvaneChartTool, ASampleIsATimetableWithoutOverlaps)
{
    const QString file = path(QStringLiteral("sample.rcd"));
    // Six rows, 120 items and seed 7; the same arguments are repeated below to check that the seed
    // fixes the result.
    const ToolRun run = korvaneChart({QStringLiteral("sample"), QStringLiteral("-o"), file, QStringLiteral("--rows"),
                                  QStringLiteral("6"), QStringLiteral("--items"), QStringLiteral("120"),
                                  QStringLiteral("--seed"), QStringLiteral("7")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    const QJsonObject summary = info(file);
    EXPECT_EQ(summary.value(QStringLiteral("rows")).toInt(), 6);
    EXPECT_EQ(summary.value(QStringLiteral("ganttItems")).toInt(), 120);
    EXPECT_EQ(summary.value(QStringLiteral("rowHeadings")).toInt(), 2);
    EXPECT_EQ(summary.value(QStringLiteral("styles")).toInt(), 4);
    EXPECT_EQ(summary.value(QStringLiteral("layers")).toInt(), 1);
    EXPECT_EQ(summary.value(QStringLiteral("timeBlocks")).toInt(), 1);
    EXPECT_EQ(summary.value(QStringLiteral("tasks")).toInt(), 1);
    // The dates are year-first strings, so a prefix and a plain string comparison are enough. The
    // first item starts on 1 March before 10:00, and the last ends on 8 March or later, since
    // "2024-03-08 00:00:00" sorts after "2024-03-08".
    EXPECT_TRUE(summary.value(QStringLiteral("firstStart")).toString().startsWith(QStringLiteral("2024-03-01 0")));
    EXPECT_GT(summary.value(QStringLiteral("lastEnd")).toString(), QStringLiteral("2024-03-08"));

    // items spread over weeks, none overlapping another on its row
    TavoraChartCtl control;
    // Loading the file in-process gives direct access to each item's row and dates, which info
    // does not report.
    ASSERT_TRUE(control.ReadXML(file));
    std::map<QString, std::vector<std::pair<double, double>>> byRow;
    // Items are numbered from 1 through Count inclusive.
    for (long p = 1; p <= control.GanttItems()->Count(); ++p) {
        const auto item = control.GanttItems()->mp_oAt(p);
        EXPECT_LT(item->StartDate(), item->EndDate());
        byRow[item->RowKey()].push_back({item->StartDate(), item->EndDate()});
    }
    for (auto &[row, spans] : byRow) {
        // Sorting the pairs orders each row's spans by start; each span must then end no later
        // than the next one begins. Touching spans such as 1.0–1.5 and 1.5–2.0 pass, and the 1e-9
        // allows for rounding in the double dates.
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_LE(spans[i - 1].second, spans[i].first + 1e-9) << row.toStdString();
    }

    // the same seed gives the same timetable
    const QString again = path(QStringLiteral("again.rcd"));
    ASSERT_EQ(korvaneChart({QStringLiteral("sample"), QStringLiteral("-o"), again, QStringLiteral("--rows"),
                            QStringLiteral("6"), QStringLiteral("--items"), QStringLiteral("120"),
                            QStringLiteral("--seed"), QStringLiteral("7")})
                  .exitCode,
              0);
    // Comparing whole summaries covers every counted key and both dates at once.
    EXPECT_EQ(info(again), summary);
}

TEST_F(KorvaneChartTool, ConvertReadsEitherFormatAndNeverTouchesItsInput)
{
    const QString legacy = path(QStringLiteral("old.ars"));
    // Working on a copy keeps the shared fixture out of reach while the test checks that convert
    // leaves its input unchanged.
    ASSERT_TRUE(QFile::copy(fixture("timetable.ars"), legacy));
    const QByteArray legacyBytes = bytesOf(legacy);
    const QString converted = path(QStringLiteral("old.rcd"));
    const ToolRun run = korvaneChart({QStringLiteral("convert"), legacy, QStringLiteral("-o"), converted});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(bytesOf(legacy), legacyBytes);

    const QJsonObject fromLegacy = info(legacy);
    EXPECT_EQ(fromLegacy.value(QStringLiteral("ganttItems")).toInt(), 3);
    EXPECT_EQ(fromLegacy.value(QStringLiteral("firstStart")).toString(), QStringLiteral("2024-03-04 08:00:00"));
    EXPECT_EQ(fromLegacy.value(QStringLiteral("lastEnd")).toString(), QStringLiteral("2024-03-06 08:15:00"));
    // info read straight from the legacy file must match info on the converted one, so conversion
    // loses nothing that info reports.
    EXPECT_EQ(info(converted), fromLegacy);

    // a timetable file converts too, and reading it for info or convert leaves it byte for byte
    const QByteArray convertedBytes = bytesOf(converted);
    const QString copy = path(QStringLiteral("copy.rcd"));
    ASSERT_EQ(korvaneChart({QStringLiteral("convert"), converted, QStringLiteral("-o"), copy}).exitCode, 0);
    EXPECT_EQ(bytesOf(converted), convertedBytes);
    EXPECT_EQ(info(copy), fromLegacy);
    // Checked again after info, since reading a file for info must leave it unchanged as well.
    EXPECT_EQ(bytesOf(converted), convertedBytes);

    // Writing the output onto the input itself is refused with a line naming the file, and the
    // file keeps its bytes.
    expectFailure(korvaneChart({QStringLiteral("convert"), converted, QStringLiteral("-o"), converted}), converted);
    EXPECT_EQ(bytesOf(converted), convertedBytes);
}

TEST_F(KorvaneChartTool, AnEmptyTimetableHasNoDates)
{
    const QString file = path(QStringLiteral("empty.rcd"));
    ASSERT_EQ(korvaneChart({QStringLiteral("sample"), QStringLiteral("-o"), file, QStringLiteral("--items"),
                            QStringLiteral("0")})
                  .exitCode,
              0);
    const QJsonObject summary = info(file);
    EXPECT_EQ(summary.value(QStringLiteral("ganttItems")).toInt(), 0);
    // toString of an absent key also gives an empty string, so either an empty value or a missing
    // key passes.
    EXPECT_EQ(summary.value(QStringLiteral("firstStart")).toString(), QString());
    EXPECT_EQ(summary.value(QStringLiteral("lastEnd")).toString(), QString());
}

// The look of two timetables that differ in a few stored values differs in exactly those keys.
TEST_F(KorvaneChartTool, PropertiesShowWhatDecidesTheLook)
{
    const QString plain = path(QStringLiteral("plain.rcd"));
    ASSERT_EQ(korvaneChart({QStringLiteral("sample"), QStringLiteral("-o"), plain}).exitCode, 0);
    const QString styled = path(QStringLiteral("styled.rcd"));
    const QString colour = propertyEntry(stripeColorId(StripeGroup::Month, 2, false)).name;
    const QString format = propertyEntry(PropertyId::FirstStripeFormat).name;
    {
        TavoraChartCtl control;
        ASSERT_TRUE(control.ReadXML(plain));
        control.setMarkCoretimes(true);
        // Day times are fractions of a day: 8.0/24 is 08:00 and 12.5/24 is 12:30, which is the
        // range expected for Monday's first entry at the end.
        control.Coretimes()->setStartTime(0, 0, 8.0 / 24);
        control.Coretimes()->setStopTime(0, 0, 12.5 / 24);
        // The bag starts from every current property, so only the two values put into it differ
        // when it is read back.
        clsPropertyBag block;
        control.WriteProperties(block);
        block.put(colour, 0x000000FFu, {});
        block.put(format, QStringLiteral("yyyy"), {});
        control.ReadProperties(block);
        saveNewTimetable(control, styled);
    }
    // Taken here and checked again after both info runs, so info --properties must not write to
    // the file it reads.
    const QByteArray plainBytes = bytesOf(plain);

    const auto look = [](const QString &file) {
        const ToolRun run = korvaneChart({QStringLiteral("info"), file, QStringLiteral("--properties")});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_GT(run.out.count('\n'), 100); // indented, one value a line
        return QJsonDocument::fromJson(run.out.toUtf8()).object();
    };
    QJsonObject before = look(plain);
    QJsonObject after = look(styled);
    EXPECT_EQ(bytesOf(plain), plainBytes);

    QJsonObject properties = before.value(QStringLiteral("properties")).toObject();
    EXPECT_EQ(properties.value(QStringLiteral("MarkCoretimes")), QJsonValue(false));
    EXPECT_TRUE(properties.value(QStringLiteral("ShowUpperStripe")).isBool());
    EXPECT_TRUE(properties.value(QStringLiteral("RowHeight")).isDouble());
    EXPECT_TRUE(properties.value(QStringLiteral("BackColor")).toString().startsWith(QStringLiteral("0x")));
    EXPECT_TRUE(properties.value(QStringLiteral("Font")).toObject().contains(QStringLiteral("name")));
    // These counts fix the size of each group, so a key lost from or added to the output fails
    // here, before the per-key comparison below.
    EXPECT_EQ(before.value(QStringLiteral("stripeColors")).toObject().size(), 86);
    EXPECT_EQ(before.value(QStringLiteral("stripeFormats")).toObject().size(), 33);
    const QJsonArray monday = before.value(QStringLiteral("coreTimes")).toObject().value(QStringLiteral("Monday")).toArray();
    EXPECT_EQ(monday.size(), 7);
    EXPECT_EQ(before.value(QStringLiteral("coreTimes")).toObject().size(), 7);

    // Checks that the key's value differs and returns the new value. It then removes that key from
    // both copies, so any other difference in the group fails the equality.
    const auto changed = [&](const QString &group, const QString &key) {
        QJsonObject from = before.value(group).toObject();
        QJsonObject to = after.value(group).toObject();
        const QJsonValue value = to.value(key);
        EXPECT_NE(from.value(key), value) << key.toStdString();
        from.remove(key);
        to.remove(key);
        EXPECT_EQ(from, to) << group.toStdString(); // nothing else differs
        return value;
    };
    EXPECT_EQ(changed(QStringLiteral("properties"), QStringLiteral("MarkCoretimes")), QJsonValue(true));
    // Colours are printed as 0x plus eight hex digits, so 0x000000FFu reads back as the string
    // 0x000000FF.
    EXPECT_EQ(changed(QStringLiteral("stripeColors"), colour), QJsonValue(QStringLiteral("0x000000FF")));
    EXPECT_EQ(changed(QStringLiteral("stripeFormats"), format), QJsonValue(QStringLiteral("yyyy")));
    EXPECT_EQ(changed(QStringLiteral("coreTimes"), QStringLiteral("Monday")).toArray().first(),
              QJsonValue(QStringLiteral("08:00:00-12:30:00")));
}

// Damaged or foreign input: exit code 2, one line naming the file, the file untouched.
TEST_F(KorvaneChartTool, BadInputFailsWithOneLine)
{
    const QString good = path(QStringLiteral("good.rcd"));
    ASSERT_EQ(korvaneChart({QStringLiteral("sample"), QStringLiteral("-o"), good}).exitCode, 0);
    const QByteArray goodBytes = bytesOf(good);
    QByteArray random(4096, '\0');
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 131 + 7) % 253);
    // Each entry pairs a file name with the content written to it. The contents are a third of a
    // valid file, zeros of the same length, fixed non-timetable bytes, plain text, and two damaged
    // legacy fixtures, one of them also with its ErrorReports value changed.
    const std::pair<const char *, QByteArray> files[] = {
        {"truncated.rcd", goodBytes.left(goodBytes.size() / 3)},
        {"zeros.rcd", QByteArray(goodBytes.size(), '\0')},
        {"random.rcd", random},
        {"notes.rcd", QByteArray("not a timetable\n")},
        {"broken.ars", bytesOf(fixture("malformed.ars"))},
        {"stops.ars", bytesOf(fixture("bad_integer.ars"))},
        {"quiet.ars", bytesOf(fixture("bad_integer.ars")).replace("<ErrorReports>2</ErrorReports>", "<ErrorReports>3</ErrorReports>")},
    };
    for (const auto &[name, content] : files) {
        const QString file = path(QString::fromLatin1(name));
        writeBytes(file, content);
        // All three readers, info with and without --properties and convert, must refuse the file
        // with a line naming it.
        expectFailure(korvaneChart({QStringLiteral("info"), file}), file);
        expectFailure(korvaneChart({QStringLiteral("info"), file, QStringLiteral("--properties")}), file);
        expectFailure(korvaneChart({QStringLiteral("convert"), file, QStringLiteral("-o"), path(QStringLiteral("out.rcd"))}),
                      file);
        EXPECT_EQ(bytesOf(file), content) << name;
        // The same output name serves every case, so its absence is checked after each one.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("out.rcd")))) << name;
    }
    // A missing file fails the same way, naming its path.
    expectFailure(korvaneChart({QStringLiteral("info"), path(QStringLiteral("missing.rcd"))}),
                  path(QStringLiteral("missing.rcd")));
}

// Every command answers --help and --version on stdout with exit 0.
TEST_F(KorvaneChartTool, EveryCommandAnswersHelpAndVersion)
{
    // Each command's help must start with a usage line carrying its own name, and its --version
    // must print exactly one line with the build's version.
    for (const char *command : {"info", "convert", "sample", "show", "render"}) {
        const QString name = QString::fromLatin1(command);
        const ToolRun help = korvaneChart({name, QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: korvane-chart ") + name)) << help.out.toStdString();
        EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
        const ToolRun version = korvaneChart({name, QStringLiteral("--version")});
        EXPECT_EQ(version.exitCode, 0) << command;
        EXPECT_EQ(version.out, QStringLiteral("korvane-chart " KORVANE_VERSION "\n"));
    }
    // --version also works with no command at all.
    const ToolRun version = korvaneChart({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("korvane-chart " KORVANE_VERSION "\n"));
}

// "--option=value" reads as "--option value"; an unknown option is refused either way.
TEST_F(KorvaneChartTool, OptionsTakeTheirValueAfterAnEqualsSign)
{
    const QString picture = path(QStringLiteral("eq.png"));
    // --output, --size and --zoom all take their value after an equals sign.
    const ToolRun run = korvaneChart({QStringLiteral("render"), QStringLiteral("--sample"),
                                      QStringLiteral("--output=") + picture, QStringLiteral("--size=640x360"),
                                      QStringLiteral("--zoom=9")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(QImageReader(picture).size(), QSize(640, 360));

    const QString timetable = path(QStringLiteral("eq.rcd"));
    // The short -o option accepts the equals form too.
    ASSERT_EQ(korvaneChart({QStringLiteral("sample"), QStringLiteral("-o=") + timetable, QStringLiteral("--rows=3"),
                            QStringLiteral("--items=7")})
                  .exitCode,
              0);
    EXPECT_EQ(info(timetable).value(QStringLiteral("ganttItems")).toInt(), 7);

    // An unknown option in the equals form fails with a line naming it and writes no picture.
    expectFailure(korvaneChart({QStringLiteral("render"), QStringLiteral("--sample"), QStringLiteral("--colour=red"),
                                QStringLiteral("-o"), path(QStringLiteral("no.png"))}),
                  QStringLiteral("colour"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("no.png"))));
}

// Without a display the window command fails with its line instead of the platform's abort;
// its help needs no display.
TEST_F(KorvaneChartTool, ShowWithoutADisplayFailsWithOneLine)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these variables the child can neither pick a platform nor find an X11 or Wayland
    // display.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    // Same as korvaneChart, but started with the reduced environment.
    const auto run = [&environment](const QStringList &arguments) {
        QProcess tool;
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(KORVANE_CHART_TOOL), arguments);
        EXPECT_TRUE(tool.waitForFinished(60000));
        return ToolRun{tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                       QString::fromUtf8(tool.readAllStandardOutput()),
                       QString::fromUtf8(tool.readAllStandardError())};
    };
    expectFailure(run({QStringLiteral("show"), QStringLiteral("--sample")}), QStringLiteral("no display"));
    // Help exits 0 even though no display is reachable.
    EXPECT_EQ(run({QStringLiteral("show"), QStringLiteral("--help")}).exitCode, 0);
}

TEST_F(KorvaneChartTool, BadArgumentsFailWithOneLine)
{
    const QString out = path(QStringLiteral("x.rcd"));
    struct Case {
        QStringList arguments;
        // subject is text that the single stderr line must contain.
        const char *subject;
    } cases[] = {
        {{QStringLiteral("info")}, "usage: info FILE"},
        {{QStringLiteral("info"), QStringLiteral("a.rcd"), QStringLiteral("b.rcd")}, "usage: info FILE"},
        {{QStringLiteral("convert"), fixture("timetable.ars")}, "-o"},
        {{QStringLiteral("sample"), QStringLiteral("-o"), out, QStringLiteral("--rows"), QStringLiteral("many")}, "--rows"},
        {{QStringLiteral("sample"), QStringLiteral("-o"), out, QStringLiteral("--rows"), QStringLiteral("0")}, "--rows"},
        {{QStringLiteral("sample"), QStringLiteral("-o"), out, QStringLiteral("--colour"), QStringLiteral("red")}, "colour"},
        {{QStringLiteral("sample"), QStringLiteral("-o")}, "-o"},
    };
    for (const Case &c : cases)
        expectFailure(korvaneChart(c.arguments), QString::fromLatin1(c.subject));
    // Several cases name x.rcd as their output; none of them may create it.
    EXPECT_FALSE(QFile::exists(out));

    const ToolRun unknown = korvaneChart({QStringLiteral("paint")});
    EXPECT_EQ(unknown.exitCode, 2);
    // An unknown command is refused with exit 2, and stderr must show the info usage line among
    // the commands.
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("korvane-chart info FILE")));
}

} // namespace
