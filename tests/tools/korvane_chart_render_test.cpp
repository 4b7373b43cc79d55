/*
 * Runs the korvane-chart executable as a separate process on a sample timetable and checks what
 * its render command writes. It covers the picture format and size, chosen by the output name and
 * options, and the exit code and stderr for bad arguments or an unknown command. Each test gets a
 * fresh temporary directory from the fixture, and korvaneChart keeps only the exit code and
 * stderr.
 */
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    QString errors;
};

// The real program, with the test's environment (the offscreen platform).
Outcome korvaneChart(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KORVANE_CHART_TOOL), arguments);
    // On a timeout the default Outcome comes back, with exit code -1 and no text, so every
    // expectation of exit 0 or 2 fails.
    if (!process.waitForFinished(60000))
        return {};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

class RenderCommand : public ::testing::Test
{
protected:
    // Names a file inside the fixture's temporary directory, which QTemporaryDir deletes along
    // with the fixture.
    QString out(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(RenderCommand, WritesAPngOfTheRequestedSize)
{
    const Outcome run = korvaneChart({QStringLiteral("render"), QStringLiteral("--sample"), QStringLiteral("-o"),
                                  out("out.png"), QStringLiteral("--size"), QStringLiteral("1280x720")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QImageReader reader(out("out.png"));
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), QSize(1280, 720));
}

TEST_F(RenderCommand, WritesABitmapAndAPdfByExtension)
{
    // The upper-case .BMP suffix expects the output type to match regardless of case; the zoom and
    // start values ride along to show they are accepted.
    const Outcome bmp = korvaneChart({QStringLiteral("render"), QStringLiteral("--sample"), QStringLiteral("-o"),
                                  out("out.BMP"), QStringLiteral("--zoom"), QStringLiteral("9"),
                                  QStringLiteral("--start"), QStringLiteral("2026-03-04 12:00")});
    ASSERT_EQ(bmp.exitCode, 0) << bmp.errors.toStdString();
    EXPECT_EQ(QImageReader(out("out.BMP")).format(), "bmp");

    const Outcome pdf = korvaneChart({QStringLiteral("render"), QStringLiteral("--sample"), QStringLiteral("-o"), out("out.pdf")});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.errors.toStdString();
    QFile file(out("out.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every PDF file starts with the five bytes %PDF-, so this checks the type without parsing the
    // document.
    EXPECT_TRUE(file.read(5) == "%PDF-");
}

// Bad arguments exit 2 with one line naming what is wrong, and write nothing.
TEST_F(RenderCommand, BadArgumentsExitTwoWithOneLine)
{
    const QStringList cases[] = {
        {QStringLiteral("--size"), QStringLiteral("1280by720"), QStringLiteral("-o"), out("a.png")},
        {QStringLiteral("--size"), QStringLiteral("0x720"), QStringLiteral("-o"), out("a.png")},
        {QStringLiteral("-o"), out("a.gif")},
        {QStringLiteral("-o"), out("a")},
        {QStringLiteral("--zoom"), QStringLiteral("16"), QStringLiteral("-o"), out("a.png")},
        {QStringLiteral("--start"), QStringLiteral("tomorrow"), QStringLiteral("-o"), out("a.png")},
        {QStringLiteral("--size")},
    };
    for (const QStringList &arguments : cases) {
        // Each case is prefixed with render --sample, so the listed arguments are the only fault,
        // for example --size with no value at all.
        const Outcome run = korvaneChart(QStringList{QStringLiteral("render"), QStringLiteral("--sample")} << arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.errors.count(QLatin1Char('\n')), 1) << run.errors.toStdString();
    }
    // Several cases name a.png; an empty directory afterwards shows that no refused run left even
    // a partial file behind.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(RenderCommand, UnknownCommandShowsTheCommandsAndExitsTwo)
{
    const Outcome run = korvaneChart({QStringLiteral("paint")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains(QStringLiteral("render")));
    EXPECT_TRUE(run.errors.contains(QStringLiteral("show")));
}
