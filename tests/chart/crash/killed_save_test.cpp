#include "helpers/sample_chart.h"
#include "helpers/test_files.h"

#include "control/tavora_chart_ctl.h"
#include "model/chart_error.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <iostream>
#include <optional>
#include <random>

namespace {

// Runs the kill-save program; its exit status, or -SIGNAL when a signal ended it.
int runKillSave(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(KORVANE_KILL_SAVE), arguments);
    if (!process.waitForFinished(120000))
        return -1000;
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() == QProcess::CrashExit)
        return -SIGKILL; // the only signal the program raises
    return process.exitCode();
}

QString integrityCheck(const QString &path)
{
    sqlite3 *db = nullptr;
    QString result;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            result = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result.isEmpty() ? QStringLiteral("<no answer>") : result;
}

// What the command-line tool reads from a timetable: its summary and one small frame, or nothing
// when it refuses the file (exit status other than 0).
struct ToolView {
    bool read = false;
    QByteArray info;
    QByteArray frame;

    bool operator==(const ToolView &) const = default;
};

QByteArray runChartTool(const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(QStringLiteral(KORVANE_CHART_TOOL), arguments);
    *ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
          && process.exitCode() == 0;
    return process.readAllStandardOutput();
}

ToolView toolView(const QString &path, const QString &picture)
{
    ToolView view;
    bool infoOk = false, renderOk = false;
    view.info = runChartTool({QStringLiteral("info"), path}, &infoOk);
    QFile::remove(picture);
    runChartTool({QStringLiteral("render"), path, QStringLiteral("-o"), picture, QStringLiteral("--size"),
                  QStringLiteral("320x200"), QStringLiteral("--start"), QStringLiteral("2024-03-20 06:00")},
                 &renderOk);
    QFile frame(picture);
    if (frame.open(QIODevice::ReadOnly))
        view.frame = frame.readAll();
    if (!infoOk || !renderOk)
        return {};
    view.read = true;
    return view;
}

bool copy(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

enum class Target { SameFile, ExistingFile, NewFile };

// Kills after which the command-line tool reads the file too.
constexpr int ToolChecks = 5;

struct KillCase {
    const char *name;
    const char *mode;
    Target target;
    int kills;
};

// Saves of a few hundred items killed at random points, from the first journal write to the
// journal's deletion at commit. Afterwards the file must read, pass the engine's integrity check
// and hold exactly the old or the new state; a new file holds all of the timetable or none.
class KilledSaveTest : public ::testing::TestWithParam<KillCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        old = dir.filePath(QStringLiteral("old.rcd"));
        ASSERT_EQ(runKillSave({QStringLiteral("prepare"), old}), 0);
        oldTables = korvane::test::dumpTables(old);
        oldView = toolView(old, picture());
        ASSERT_TRUE(oldView.read);
    }

    QString picture() const { return dir.filePath(QStringLiteral("frame.png")); }

    QString target() const
    {
        return dir.filePath(GetParam().target == Target::NewFile ? QStringLiteral("new.rcd")
                                                                 : QStringLiteral("plan.rcd"));
    }

    // Puts the target back as it was before the save, and returns the save's arguments.
    QStringList freshSave(long killAt)
    {
        const QString path = target();
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        if (GetParam().target != Target::NewFile) {
            EXPECT_TRUE(copy(old, path));
        }
        const QString source = GetParam().target == Target::SameFile ? path : old;
        return {QStringLiteral("save"), QString::fromLatin1(GetParam().mode), source, path,
                QString::number(killAt)};
    }

    QTemporaryDir dir;
    QString old;
    QStringList oldTables;
    ToolView oldView;
};

TEST_P(KilledSaveTest, FileHoldsTheOldOrTheNewState)
{
    const KillCase &c = GetParam();
    QByteArray output;
    ASSERT_EQ(runKillSave(freshSave(0), &output), 0);
    ASSERT_TRUE(output.startsWith("operations ")) << output.constData();
    const long operations = output.mid(11).trimmed().toLong();
    ASSERT_GT(operations, 3);
    const QStringList newTables = korvane::test::dumpTables(target());
    ASSERT_NE(newTables, oldTables);
    const ToolView newView = toolView(target(), picture());
    ASSERT_TRUE(newView.read);
    ASSERT_NE(newView.info, oldView.info);
    ASSERT_NE(newView.frame, oldView.frame);

    const unsigned seed = qEnvironmentVariableIsSet("KORVANE_KILL_SEED")
                              ? qEnvironmentVariableIntValue("KORVANE_KILL_SEED")
                              : std::random_device{}();
    std::cout << c.name << ": " << operations << " operations, seed " << seed
              << " (KORVANE_KILL_SEED replays)" << std::endl;
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> killPoint(1, operations);

    int oldSeen = 0, newSeen = 0, noneSeen = 0;
    // The commit is the journal's deletion, the last operation: the first two kills land on it
    // and just before it, the others anywhere.
    for (int kill = 0; kill < c.kills; ++kill) {
        const long k = kill < 2 ? operations - kill : killPoint(random);
        const QString at = QStringLiteral("kill at %1 of %2, seed %3").arg(k).arg(operations).arg(seed);
        ASSERT_EQ(runKillSave(freshSave(k)), -SIGKILL) << at.toStdString();
        // The tool reads the file as it was left, before the library below rolls a hot journal
        // back; a few kills per case keep this cheap, the first two among them.
        std::optional<ToolView> seen;
        if (kill < ToolChecks) {
            const auto leftBytes = [&] {
                return korvane::test::fileBytes(target()) + '|'
                       + korvane::test::fileBytes(target() + QStringLiteral("-journal"));
            };
            const QByteArray left = leftBytes();
            seen = toolView(target(), picture());
            EXPECT_TRUE(leftBytes() == left) << at.toStdString() << ": the tool changed the file";
        }

        TavoraChartCtl reader;
        try {
            EXPECT_TRUE(reader.ReadXML(target()));
        } catch (const ChartError &error) {
            // Only a new file may fail to read, and only when it holds nothing at all.
            ASSERT_EQ(c.target, Target::NewFile) << at.toStdString() << ": "
                                                 << error.Description.toStdString();
            EXPECT_TRUE(error.Description.contains(QLatin1String("not a timetable")))
                << error.Description.toStdString();
            EXPECT_EQ(QFileInfo(target()).size(), 0) << at.toStdString();
            if (seen)
                EXPECT_FALSE(seen->read) << at.toStdString();
            ++noneSeen;
            continue;
        }
        if (!QFileInfo::exists(target())) {
            ASSERT_EQ(c.target, Target::NewFile) << at.toStdString();
            if (seen)
                EXPECT_FALSE(seen->read) << at.toStdString();
            ++noneSeen;
            continue;
        }
        ASSERT_EQ(integrityCheck(target()), QStringLiteral("ok")) << at.toStdString();
        const QStringList tables = korvane::test::dumpTables(target());
        if (tables == newTables) {
            if (seen)
                EXPECT_TRUE(*seen == newView) << at.toStdString() << ": the tool read " << seen->info.constData();
            ++newSeen;
        } else {
            ASSERT_NE(c.target, Target::NewFile) << at.toStdString() << ": part of a new file";
            ASSERT_EQ(tables, oldTables) << at.toStdString();
            if (seen)
                EXPECT_TRUE(*seen == oldView) << at.toStdString() << ": the tool read " << seen->info.constData();
            ++oldSeen;
        }
    }
    std::cout << c.name << ": old " << oldSeen << ", new " << newSeen << ", none " << noneSeen
              << std::endl;
    EXPECT_GT(newSeen, 0) << "no kill landed after the commit";
    EXPECT_GT(oldSeen + noneSeen, 0) << "no kill landed before the commit";
}

INSTANTIATE_TEST_SUITE_P(
    Saves, KilledSaveTest,
    ::testing::Values(KillCase{"Incremental", "incremental", Target::SameFile, 100},
                      KillCase{"CompleteIntoExisting", "complete", Target::ExistingFile, 30},
                      KillCase{"CompleteIntoNew", "complete", Target::NewFile, 30}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
