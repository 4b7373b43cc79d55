#include "control/tavora_chart_ctl.h"
#include "support/program_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using korvane::test::ProgramRun;
using korvane::test::RunOptions;
using korvane::test::runProgram;

namespace {

const QString SourceDir = QStringLiteral(KORVANE_SOURCE_DIR);
const QString BuildDir = QStringLiteral(KORVANE_BUILD_DIR);
const QString CMake = QStringLiteral(KORVANE_CMAKE);
const QString Version = QStringLiteral(KORVANE_PROJECT_VERSION);
const QString BinDir = QStringLiteral(KORVANE_BINDIR);
const QString LibDir = QStringLiteral(KORVANE_LIBDIR);
const QString DataDir = QStringLiteral(KORVANE_DATADIR);
const QString IconName = QStringLiteral("korvane-planner");
const QString ConsumerOutput = QStringLiteral("rows=1 items=1 caption=Service\n");
// Configuring and building a program may take minutes on a busy machine.
constexpr int BuildTimeoutMs = 15 * 60 * 1000;

[[nodiscard]] bool namesThisTree(const QString &text)
{
    return text.contains(SourceDir) || text.contains(BuildDir);
}

// The environment of a user who never heard of this tree: no library path.
[[nodiscard]] RunOptions plainRun()
{
    RunOptions options;
    options.environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
    options.timeoutMs = BuildTimeoutMs;
    return options;
}

// Every file and link below `root`, relative to it and sorted.
[[nodiscard]] QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

[[nodiscard]] QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The value of `key` in a desktop entry's text.
[[nodiscard]] QString entryValue(const QString &entry, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
}

// The built tree installed once into a temporary prefix for the tests of this program. The
// desktop's data folders name the prefix first, as they would once the prefix is installed.
class InstalledTree : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<QTemporaryDir>();
        s_install = runProgram(CMake, {QStringLiteral("--install"), BuildDir,
                                       QStringLiteral("--prefix"), prefix()},
                               plainRun());
        qputenv("XDG_DATA_DIRS", (prefixPath(DataDir) + QStringLiteral(":/usr/share")).toLocal8Bit());
        for (const QString &name : {QStringLiteral("CMakeLists.txt"), QStringLiteral("main.cpp")}) {
            QDir().mkpath(scratch(QStringLiteral("consumer")));
            QFile::copy(QStringLiteral(KORVANE_CONSUMER_DIR "/") + name,
                        scratch(QStringLiteral("consumer/") + name));
        }
    }
    static void TearDownTestSuite() { s_folder.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(s_folder->isValid());
        ASSERT_FALSE(namesThisTree(s_folder->path())) << "the scratch folder must lie outside the tree";
        ASSERT_EQ(s_install.exitCode, 0) << qPrintable(s_install.out + s_install.err);
    }

    [[nodiscard]] static QString prefix() { return s_folder->filePath(QStringLiteral("prefix")); }
    [[nodiscard]] static QString prefixPath(const QString &relative)
    {
        return prefix() + QLatin1Char('/') + relative;
    }
    [[nodiscard]] static QString scratch(const QString &name) { return s_folder->filePath(name); }

    // Configures the consumer against the prefix alone, asking for `version` of the library.
    [[nodiscard]] static ProgramRun configureConsumer(const QString &build, const QString &version)
    {
        return runProgram(CMake,
                          {QStringLiteral("-S"), scratch(QStringLiteral("consumer")),
                           QStringLiteral("-B"), build,
                           QStringLiteral("-G"), QStringLiteral(KORVANE_GENERATOR),
                           QStringLiteral("-DCMAKE_CXX_COMPILER=" KORVANE_CXX),
                           QStringLiteral("-DCMAKE_PREFIX_PATH=") + prefix(),
                           QStringLiteral("-DKORVANE_GANTT_VERSION=") + version,
                           QStringLiteral("-DCMAKE_CXX_FLAGS=" KORVANE_CONSUMER_FLAGS),
                           QStringLiteral("-DCMAKE_EXE_LINKER_FLAGS=" KORVANE_CONSUMER_FLAGS)},
                          plainRun());
    }

    static std::unique_ptr<QTemporaryDir> s_folder;
    static ProgramRun s_install;
};

std::unique_ptr<QTemporaryDir> InstalledTree::s_folder;
ProgramRun InstalledTree::s_install;

// Outside include/ the prefix holds exactly the programs, the library with its links, its CMake
// and pkg-config files, the program's data, the README and the desktop files: a stray test
// program or fixture fails here. The package files name no folder of this tree.
TEST_F(InstalledTree, HoldsExactlyTheDeliveredFiles)
{
    const QString cmakeDir = LibDir + QStringLiteral("/cmake/KorvaneGantt/");
    const QString buildType = QStringLiteral(KORVANE_BUILD_TYPE).toLower();
    QStringList expected{
        BinDir + QStringLiteral("/KorvanePlanner"),
        BinDir + QStringLiteral("/korvane-chart"),
        LibDir + QStringLiteral("/libKorvaneGantt.so"),
        LibDir + QStringLiteral("/libKorvaneGantt.so.2"),
        LibDir + QStringLiteral("/libKorvaneGantt.so.") + Version,
        cmakeDir + QStringLiteral("KorvaneGanttConfig.cmake"),
        cmakeDir + QStringLiteral("KorvaneGanttConfigVersion.cmake"),
        cmakeDir + QStringLiteral("KorvaneGanttTargets.cmake"),
        cmakeDir + QStringLiteral("KorvaneGanttTargets-%1.cmake").arg(buildType),
        LibDir + QStringLiteral("/pkgconfig/korvane-gantt.pc"),
        DataDir + QStringLiteral("/applications/korvane-planner.desktop"),
        DataDir + QStringLiteral("/doc/korvane-planner/README.md"),
        DataDir + QStringLiteral("/icons/hicolor/128x128/apps/korvane-planner.png"),
        DataDir + QStringLiteral("/icons/hicolor/256x256/apps/korvane-planner.png"),
        DataDir + QStringLiteral("/icons/hicolor/48x48/apps/korvane-planner.png"),
        DataDir + QStringLiteral("/icons/hicolor/scalable/apps/korvane-planner.svg"),
        DataDir + QStringLiteral("/korvane-planner/VIREVIGRD.LAY"),
        DataDir + QStringLiteral("/mime/packages/korvane-planner.xml"),
    };
    expected.sort();

    QStringList delivered = filesBelow(prefix());
    const QStringList headers = delivered.filter(QRegularExpression(QStringLiteral("^include/")));
    for (const QString &header : headers)
        delivered.removeOne(header);
    EXPECT_EQ(delivered, expected);
    EXPECT_TRUE(headers.contains(QStringLiteral("include/KorvaneGantt/korvane_gantt.h")));
    EXPECT_TRUE(headers.contains(QStringLiteral("include/KorvaneGantt/control/tavora_chart_ctl.h")));

    for (const QString &file : delivered.filter(QRegularExpression(QStringLiteral("\\.(cmake|pc)$"))))
        EXPECT_FALSE(namesThisTree(readAll(prefixPath(file)))) << qPrintable(file);
}

// The installed headers are the library's interface: none of them holds an internal marked for
// this tree's own programs, and the library exports what the headers declare and hides the rest
// (the frame layout and the painter here).
TEST_F(InstalledTree, LibraryExportsItsInstalledInterfaceOnly)
{
    const QString includeDir = prefixPath(QStringLiteral("include/KorvaneGantt"));
    const QStringList headers = filesBelow(includeDir);
    EXPECT_TRUE(headers.contains(QStringLiteral("korvane_gantt_export.h")));
    for (const QString &header : headers) {
        EXPECT_FALSE(readAll(includeDir + QLatin1Char('/') + header)
                         .contains(QStringLiteral("KORVANE_GANTT_INTERNAL")))
            << qPrintable(header);
    }

    const ProgramRun symbols = runProgram(
        QStringLiteral("nm"),
        {QStringLiteral("-DC"), QStringLiteral("--defined-only"),
         prefixPath(LibDir + QStringLiteral("/libKorvaneGantt.so.2"))},
        plainRun());
    ASSERT_EQ(symbols.exitCode, 0) << qPrintable(symbols.err);
    for (const char *exported : {"TavoraChartCtl::Redraw()", "clsGanttItems::Add(", "clsRows::Add("})
        EXPECT_TRUE(symbols.out.contains(QLatin1String(exported))) << exported;
    for (const char *hidden : {"layoutFrame(", "clsFramePainter::"})
        EXPECT_FALSE(symbols.out.contains(QLatin1String(hidden))) << hidden;
}

// A program built against the installed package alone: its chart goes through a file and back,
// and neither its compile nor its link command names a folder of this tree.
TEST_F(InstalledTree, ConsumerBuildsAgainstThePackageAlone)
{
    const QString build = scratch(QStringLiteral("consumer-build"));
    const ProgramRun configured = configureConsumer(build, QStringLiteral("2"));
    ASSERT_EQ(configured.exitCode, 0) << qPrintable(configured.out + configured.err);
    EXPECT_TRUE(readAll(build + QStringLiteral("/CMakeCache.txt"))
                    .contains(QStringLiteral("KorvaneGantt_DIR:PATH=") + prefixPath(LibDir)
                              + QStringLiteral("/cmake/KorvaneGantt")));

    const ProgramRun built = runProgram(
        CMake, {QStringLiteral("--build"), build, QStringLiteral("--verbose")}, plainRun());
    ASSERT_EQ(built.exitCode, 0) << qPrintable(built.out + built.err);
    // The verbose build shows the commands: the library's headers come from the prefix.
    EXPECT_TRUE(built.out.contains(prefix() + QStringLiteral("/include/KorvaneGantt")));
    EXPECT_FALSE(namesThisTree(built.out)) << qPrintable(built.out);

    const ProgramRun ran = runProgram(build + QStringLiteral("/consumer"), {}, plainRun());
    EXPECT_EQ(ran.exitCode, 0) << qPrintable(ran.err);
    EXPECT_EQ(ran.out, ConsumerOutput);
}

// The package serves requests for its own major version up to its own version.
TEST_F(InstalledTree, PackageServesItsMajorVersion)
{
    struct Case {
        const char *requested;
        bool served;
    };
    for (const Case &c : {Case{"2.0", true}, Case{"3", false}, Case{"2.2", false}}) {
        const QString requested = QString::fromLatin1(c.requested);
        const ProgramRun configured =
            configureConsumer(scratch(QStringLiteral("version-") + requested), requested);
        EXPECT_EQ(configured.exitCode == 0, c.served) << c.requested << qPrintable(configured.err);
        if (!c.served) {
            EXPECT_TRUE(configured.err.contains(QStringLiteral("requested version \"%1\"").arg(requested)))
                << qPrintable(configured.err);
        }
    }
}

// The same source builds with the flags of the pkg-config file and runs alike.
TEST_F(InstalledTree, PkgConfigBuildsTheConsumer)
{
    RunOptions options = plainRun();
    options.environment.insert(QStringLiteral("PKG_CONFIG_PATH"),
                               prefixPath(LibDir + QStringLiteral("/pkgconfig")));
    const ProgramRun flags = runProgram(
        QStringLiteral("pkg-config"),
        {QStringLiteral("--cflags"), QStringLiteral("--libs"), QStringLiteral("korvane-gantt")}, options);
    ASSERT_EQ(flags.exitCode, 0) << qPrintable(flags.err);
    EXPECT_TRUE(flags.out.contains(QStringLiteral("-lKorvaneGantt")));

    const QString program = scratch(QStringLiteral("consumer-pc"));
    const QStringList arguments = QStringList{QStringLiteral("-std=c++20"),
                                              scratch(QStringLiteral("consumer/main.cpp")),
                                              QStringLiteral("-o"), program}
        + QProcess::splitCommand(QStringLiteral(KORVANE_CONSUMER_FLAGS))
        + QProcess::splitCommand(flags.out.trimmed());
    const ProgramRun built = runProgram(QStringLiteral(KORVANE_CXX), arguments, options);
    ASSERT_EQ(built.exitCode, 0) << qPrintable(built.err);

    // Without a run path of its own the program finds the library through the library path.
    options.environment.insert(QStringLiteral("LD_LIBRARY_PATH"), prefixPath(LibDir));
    const ProgramRun ran = runProgram(program, {}, options);
    EXPECT_EQ(ran.exitCode, 0) << qPrintable(ran.err);
    EXPECT_EQ(ran.out, ConsumerOutput);
}

// The installed programs run from the prefix alone: they find the library inside it through a
// run path relative to themselves, and nothing installed names a folder of this tree.
TEST_F(InstalledTree, ProgramsRunFromThePrefixAlone)
{
    const QString tool = prefixPath(BinDir + QStringLiteral("/korvane-chart"));
    const QString planner = prefixPath(BinDir + QStringLiteral("/KorvanePlanner"));
    const QString library = prefixPath(LibDir + QStringLiteral("/libKorvaneGantt.so.2"));

    const ProgramRun info = runProgram(
        tool, {QStringLiteral("info"), QStringLiteral(KORVANE_FIXTURES "/legacy/timetable.ars")},
        plainRun());
    EXPECT_EQ(info.exitCode, 0) << qPrintable(info.err);
    EXPECT_TRUE(info.out.contains(QStringLiteral("\"ganttItems\":3"))) << qPrintable(info.out);

    const ProgramRun linked = runProgram(QStringLiteral("ldd"), {tool}, plainRun());
    const QString resolved =
        QRegularExpression(QStringLiteral("libKorvaneGantt\\.so\\.2 => (\\S+)")).match(linked.out).captured(1);
    EXPECT_EQ(QFileInfo(resolved).canonicalFilePath(), QFileInfo(library).canonicalFilePath())
        << qPrintable(linked.out);

    const ProgramRun version = runProgram(planner, {QStringLiteral("--version")}, plainRun());
    EXPECT_EQ(version.exitCode, 0) << qPrintable(version.err);
    EXPECT_TRUE(version.out.contains(Version)) << qPrintable(version.out);

    for (const QString &binary : {tool, planner, library}) {
        const ProgramRun dynamic = runProgram(QStringLiteral("readelf"), {QStringLiteral("-d"), binary},
                                              plainRun());
        ASSERT_EQ(dynamic.exitCode, 0) << qPrintable(dynamic.err);
        EXPECT_FALSE(namesThisTree(dynamic.out)) << qPrintable(dynamic.out);
        if (binary != library) {
            EXPECT_TRUE(dynamic.out.contains(QStringLiteral("$ORIGIN/../") + LibDir))
                << qPrintable(dynamic.out);
        }
    }
}

// The desktop accepts the menu entry; its icon is there as a drawing and at each picture size.
TEST_F(InstalledTree, DesktopEntryIsValidAndNamesTheIcon)
{
    const QString entryPath = prefixPath(DataDir + QStringLiteral("/applications/korvane-planner.desktop"));
    const ProgramRun validated =
        runProgram(QStringLiteral("desktop-file-validate"), {entryPath}, plainRun());
    EXPECT_EQ(validated.exitCode, 0) << qPrintable(validated.out + validated.err);
    EXPECT_TRUE(validated.out.trimmed().isEmpty()) << qPrintable(validated.out);

    const QString entry = readAll(entryPath);
    EXPECT_EQ(entryValue(entry, QStringLiteral("Icon")), IconName);
    EXPECT_EQ(entryValue(entry, QStringLiteral("Exec")), QStringLiteral("KorvanePlanner %f"));

    const QString icons = prefixPath(DataDir + QStringLiteral("/icons/hicolor/"));
    EXPECT_TRUE(readAll(icons + QStringLiteral("scalable/apps/") + IconName + QStringLiteral(".svg"))
                    .contains(QStringLiteral("<svg")));
    for (const int size : {48, 128, 256}) {
        const QImage picture(icons + QStringLiteral("%1x%1/apps/").arg(size) + IconName
                             + QStringLiteral(".png"));
        EXPECT_EQ(picture.size(), QSize(size, size)) << size;
    }
}

// Timetables are known by their names: an SQLite file named ".rcd" is a timetable and not just a
// database, an old XML file named ".ars" a legacy timetable; every type the menu entry opens is
// one of them.
TEST_F(InstalledTree, FileTypesFollowTheFileName)
{
    const QString plan = scratch(QStringLiteral("plan.rcd"));
    const QString database = scratch(QStringLiteral("plan.sqlite"));
    const QString old = scratch(QStringLiteral("old.ars"));
    {
        TavoraChartCtl chart;
        chart.InitProperties();
        chart.WriteXML(plan);
    }
    ASSERT_TRUE(QFile::copy(plan, database));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVANE_FIXTURES "/legacy/timetable.ars"), old));

    const QMimeDatabase types;
    struct Case {
        QString file;
        const char *type;
    };
    for (const Case &c : {Case{plan, "application/x-korvane-timetable"},
                          Case{database, "application/vnd.sqlite3"},
                          Case{old, "application/x-korvane-legacy-timetable"}})
        EXPECT_EQ(types.mimeTypeForFile(c.file).name(), QLatin1String(c.type)) << qPrintable(c.file);

    const QMimeType timetable = types.mimeTypeForName(QStringLiteral("application/x-korvane-timetable"));
    EXPECT_EQ(timetable.comment(), QStringLiteral("Korvane timetable"));
    EXPECT_TRUE(timetable.inherits(QStringLiteral("application/vnd.sqlite3")));
    EXPECT_TRUE(types.mimeTypeForName(QStringLiteral("application/x-korvane-legacy-timetable"))
                    .inherits(QStringLiteral("application/xml")));

    const QString entry = readAll(prefixPath(DataDir + QStringLiteral("/applications/korvane-planner.desktop")));
    const QStringList opened = entryValue(entry, QStringLiteral("MimeType")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    EXPECT_EQ(opened.size(), 2);
    for (const QString &type : opened)
        EXPECT_TRUE(types.mimeTypeForName(type).isValid()) << qPrintable(type);
}

} // namespace
