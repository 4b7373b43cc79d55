#pragma once

#include "document_fixture.h"

#include "lock_client_process.h"

#include <QProcessEnvironment>
#include <QTextStream>

#include <csignal>
#include <memory>

namespace korvane::test {

// Real planners (the program with its test driver, driven_planner.cpp) on the test's
// timetables. They share the test's documents folder, so the settings written through
// `options` are theirs and their rescue copies land in DocumentsFolder(). Each planner's message
// boxes go to a file of their own, one line each, and its log (standard error) to another.
class PlannerProcessTest : public DocumentTest
{
protected:
    // How long a planner asked to end may take.
    static constexpr int EndWithinMs = 5000;

    std::unique_ptr<LockClientProcess> startPlanner(const QString &file, const QString &name)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        environment.remove(QLatin1String(SettingsFolderVariable));
        environment.insert(QStringLiteral("KORVANE_TEST_MESSAGES"), messagesFile(name));
        auto planner = std::make_unique<LockClientProcess>(
            QStringLiteral(KORVANE_DRIVEN_PLANNER), QStringList{file}, environment, logFile(name));
        // The first answer comes once the start-up load is over.
        EXPECT_TRUE(planner->ask(QStringLiteral("state")).startsWith(QStringLiteral("dirty=")));
        return planner;
    }

    [[nodiscard]] QString messagesFile(const QString &name) const
    {
        return dir.filePath(QStringLiteral("messages-") + name);
    }
    [[nodiscard]] QString logFile(const QString &name) const
    {
        return dir.filePath(QStringLiteral("log-") + name);
    }

    [[nodiscard]] static QString textOf(const QString &file)
    {
        QFile input(file);
        return input.open(QIODevice::ReadOnly) ? QString::fromUtf8(input.readAll()) : QString();
    }
    // The message boxes a planner opened so far, in order.
    [[nodiscard]] QStringList messages(const QString &name) const
    {
        return textOf(messagesFile(name)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // SIGTERM, as the desktop or a shutdown sends it; true when the planner ended in time.
    static bool terminate(LockClientProcess &planner)
    {
        ::kill(static_cast<pid_t>(planner.pid()), SIGTERM);
        return planner.process().waitForFinished(EndWithinMs);
    }

    // The appointments' captions in a timetable file, sorted.
    [[nodiscard]] static QStringList captionsIn(const QString &file)
    {
        TavoraChartCtl reread;
        reread.setErrorReports(RE_RAISE);
        if (!QFileInfo(file).isFile() || !reread.ReadXML(file))
            return {};
        QStringList result;
        for (long i = 1; i <= reread.GanttItems()->Count(); ++i)
            result << reread.GanttItems()->Item(QString::number(i))->Caption();
        result.sort();
        return result;
    }

    // Every caption held by the rescue copies of plan.rcd.
    [[nodiscard]] static QStringList rescuedCaptions()
    {
        QStringList result;
        const QDir documents(DocumentsFolder());
        for (const QString &name : documents.entryList({QStringLiteral("plan rescue *.rcd")}))
            result += captionsIn(documents.filePath(name));
        return result;
    }
};

} // namespace korvane::test
