#include "entries/fuzz_entries.h"

#include "support/dialog_recorder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Target {
    const char *name;
    std::function<void(const QByteArray &)> entry;
};

QStringList inputsOf(const QString &folder)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        paths << dir.filePath(name);
    return paths;
}

class FuzzReplayTest : public ::testing::TestWithParam<Target>
{
};

// Every seed and every input a fuzzer kept (a crash, a leak, a timeout, too much memory, once
// fixed) goes through its reader again; a broken rule or a crash fails the suite.
TEST_P(FuzzReplayTest, KeptInputsPassTheirReader)
{
    const QString name = QString::fromLatin1(GetParam().name);
    const QStringList inputs =
        inputsOf(QStringLiteral(KORVANE_FUZZ_CORPUS "/") + name) +
        inputsOf(QStringLiteral(KORVANE_FIXTURES "/fuzz/") + name);
    ASSERT_FALSE(inputs.isEmpty()) << "the seed corpus of " << GetParam().name << " is missing";
    for (const QString &path : inputs) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        GetParam().entry(file.readAll());
        korvane::test::dialogRecorder().messages.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzReplayTest,
    ::testing::Values(Target{"legacy_import", korvane::fuzz::legacyImport},
                      Target{"settings_file", korvane::fuzz::settingsFile},
                      Target{"lock_file", korvane::fuzz::lockFile},
                      Target{"property_block", korvane::fuzz::propertyBlock}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
