/*
 * Test fixture for the document tests: DocumentTest builds a main window against a temporary home,
 * config and documents folder, with a stopped clock, the shared dialog recorder and a launcher
 * that only records. SetUp must run in order: the environment is redirected before any settings or
 * documents path is read, the ini file is made before the options, and both options and
 * coordinator before the window that is given them. The static helpers write timetables through a
 * chart control of their own, then load() sends them through the window, and captions() and
 * styleKeys() read the window's chart back. TearDown destroys the window before the coordinator it
 * was given and then clears the process-wide state.
 */
#pragma once

#include "common/clock.h"
#include "common/process_state.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings_location.h"
#include "control/tavora_chart_ctl.h"
#include "document/default_content.h"
#include "document/frm_main.h"
#include "document/launcher.h"
#include "model/coretimes.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "multiuser/multi_user.h"
#include "support/dialog_recorder.h"
#include "timescale/date_time.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// gtest uses this overload for QString values in failure messages, so they print as quoted text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace korvane::test {

// Records what a restart would start instead of starting it.
class RecordingLauncher final : public iLauncher
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override
    {
        // Nothing is started; returning true makes the caller take the start as a success.
        started.push_back({program, arguments});
        return true;
    }
    struct Start {
        QString program;
        QStringList arguments;
    };
    std::vector<Start> started;
};

inline DialogRecorder &recorder()
{
    return dialogRecorder();
}

// One appointment of a timetable written for a test.
struct Appointment {
    QString caption;
    QDateTime start;
    QDateTime end;
    QString style = QStringLiteral("Appointment");
    QString key = {};
};

inline DateTime dt(const QDateTime &value)
{
    return fromQDateTime(value);
}

// A main window on a temporary documents folder, with a fixed today (Monday 4 March 2024,
// 10:00), the dialog recorder, a recording launcher and a coordinator that never sleeps.
class DocumentTest : public ::testing::Test
{
protected:
    // The same instant drives the clock override and the coordinator's notion of now, so every
    // date a test computes from it agrees with the program's.
    static inline const QDateTime Morning{QDate(2024, 3, 4), QTime(10, 0)};

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // These variables must be set before the first path lookup, or settings and documents
        // would land in the real account.
        qputenv("HOME", dir.filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        // Unset so a value from the outer environment cannot steer where the settings file is.
        qunsetenv(SettingsFolderVariable);
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("home/Documents"))));
        // Proves the documents folder follows HOME; if it did not, tests would write outside the
        // temporary folder.
        ASSERT_TRUE(DocumentsFolder().startsWith(dir.path()));
        ASSERT_TRUE(QDir().mkpath(folder()));
        recorder().reset();
        // Launcher, command line and terminating flag are process-wide, so each test starts them
        // from a known value.
        installLauncher(&launcher);
        setCommandLine({});
        setTerminating(false);
        iniFile = std::make_unique<clsIniFile>(SettingsFilePath());
        options = std::make_unique<clsGeneralOptions>(*iniFile);
        options->setConfirmQuit(false);
        multiUser = std::make_unique<clsMultiUser>(
            MultiUserHost{QStringLiteral("PC1"), QStringLiteral("user1"), [] { return Morning; },
                          [](std::chrono::milliseconds) {}});
        window = std::make_unique<frmMain>(*iniFile, *options, *multiUser);
        FillDefaultContent(window->AcGt());
    }

    void TearDown() override
    {
        // The window goes first because it holds references to the settings objects and the
        // coordinator.
        window.reset();
        multiUser.reset();
        installLauncher(nullptr);
        setTerminating(false);
        setCommandLine({});
    }

    [[nodiscard]] QString folder() const { return dir.filePath(QStringLiteral("plans")); }
    [[nodiscard]] QString path(const QString &name) const { return folder() + '/' + name; }
    [[nodiscard]] TavoraChartCtl &chart() const { return window->AcGt(); }

    // Writes a complete timetable: the default styles, one resource "Bay 1" and the
    // appointments, with a Monday core time from 08:00 and a 30-minute grid.
    static void writeTimetable(const QString &file, const std::vector<Appointment> &items = {},
                               const std::function<void(TavoraChartCtl &)> &adjust = {})
    {
        TavoraChartCtl source;
        FillDefaultContent(source);
        source.setGridInterval(QStringLiteral("30n"));
        // The time is a fraction of a day: 8.0 / 24 is 08:00.
        source.Coretimes()->setStartTime(0, 0, 8.0 / 24);
        source.Rows()->Add(QStringLiteral("K1"), QStringLiteral("Bay 1"), true, true,
                           QStringLiteral("Resources"));
        for (const Appointment &item : items)
            source.GanttItems()->Add(item.caption, QStringLiteral("K1"), dt(item.start),
                                     dt(item.end), item.key, item.style);
        if (adjust)
            adjust(source);
        source.WriteXML(file + QStringLiteral("|1"));
    }

    static QByteArray fileHash(const QString &file)
    {
        QFile f(file);
        // A file that cannot be read hashes to an empty array, which never equals a real SHA-256.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    void load(const QString &file)
    {
        bool import = false;
        window->Loadfile(file, import);
    }

    [[nodiscard]] QStringList captions() const
    {
        QStringList result;
        // The chart's collections count from 1 and take the index as a string key.
        for (long i = 1; i <= chart().GanttItems()->Count(); ++i)
            result << chart().GanttItems()->Item(QString::number(i))->Caption();
        return result;
    }

    [[nodiscard]] QStringList styleKeys() const
    {
        QStringList result;
        for (long i = 1; i <= chart().Styles()->Count(); ++i)
            result << chart().Styles()->Item(QString::number(i))->Key();
        return result;
    }

    QTemporaryDir dir;
    // Held for the fixture's lifetime so the clock stays at Morning throughout each test.
    ClockOverride clock{Morning};
    RecordingLauncher launcher;
    std::unique_ptr<clsIniFile> iniFile;
    std::unique_ptr<clsGeneralOptions> options;
    std::unique_ptr<clsMultiUser> multiUser;
    std::unique_ptr<frmMain> window;
};

} // namespace korvane::test
