/*
 * Each fixture script runs through a FakeCompanion, and the transcript it produces is checked
 * against its ".expected" file or written there. scripts() lists the scripts, and each one becomes
 * its own parameterized test.
 */
#include "fake_companion.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each script in the fixture folder runs against a fresh link; its transcript (every call to the
// companion program, every message, each result and VIN) must equal the ".expected" file beside
// it. KORVANE_WRITE_EXPECTED=1 writes the transcripts instead, for review.
const QString FixtureFolder = QStringLiteral(KORVANE_FIXTURES "/companion");

QStringList scripts()
{
    // Sorting by name keeps the test order stable; a missing folder gives an empty list, which
    // FolderHoldsScripts reports.
    QStringList names = QDir(FixtureFolder).entryList({QStringLiteral("*.companion")}, QDir::Files,
                                                      QDir::Name);
    return names;
}

QString readText(const QString &path)
{
    QFile file(path);
    // An unreadable file reads as empty text, so an unreadable script runs as an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

class CompanionScript : public ::testing::TestWithParam<QString>
{
};

TEST_P(CompanionScript, TranscriptMatchesExpected)
{
    const QString script = FixtureFolder + QLatin1Char('/') + GetParam();
    // Replaces every ".companion" in the path, so "brake.companion" pairs with "brake.expected".
    const QString expectedPath = QString(script).replace(QStringLiteral(".companion"),
                                                         QStringLiteral(".expected"));
    FakeCompanion companion(readText(script));
    const QString transcript = companion.run();
    if (qEnvironmentVariableIntValue("KORVANE_WRITE_EXPECTED") == 1) {
        QFile file(expectedPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(transcript.toUtf8());
        return;
    }
    ASSERT_TRUE(QFile::exists(expectedPath)) << expectedPath.toStdString();
    // Comparing as std::string lets a mismatch print both texts readably.
    EXPECT_EQ(transcript.toStdString(), readText(expectedPath).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Companion, CompanionScript, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // Only the part before the first dot names the test, so
                             // "no-vehicle.v2.companion" becomes "no_vehicle".
                             QString name = info.param.section(QLatin1Char('.'), 0, 0);
                             for (QChar &c : name) {
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             }
                             return name.toStdString();
                         });

TEST(CompanionScripts, FolderHoldsScripts)
{
    EXPECT_FALSE(scripts().isEmpty());
}

} // namespace
