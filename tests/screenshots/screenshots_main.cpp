#include "screenshots/screenshot_registry.h"

#include "prompts/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace korvane::screenshots {

std::vector<Shot> &shots()
{
    static std::vector<Shot> all;
    return all;
}

QString scratchFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

} // namespace korvane::screenshots

using namespace korvane::screenshots;

// korvane-screenshots OUTDIR [NAME...]: draws every registered window (or those named) offscreen
// into OUTDIR/NAME.png and exits 1 when one could not be drawn or written.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings and documents of the shots stay in the scratch folder.
    // The variable names a folder and ends with its separator, as users set it.
    qputenv("KORVANE-RC-LOCAL-FOLDER", QFile::encodeName(scratchFolder() + QLatin1Char('/')));
    qputenv("HOME", QFile::encodeName(scratchFolder()));
    SilentDialogs dialogs;
    DialogsScope scope(dialogs);

    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fputs("usage: korvane-screenshots OUTDIR [NAME...]\n", stderr);
        return 2;
    }
    const QDir out(arguments.first());
    if (!QDir().mkpath(out.path()))
        return 1;
    const QStringList wanted = arguments.mid(1);
    int failures = 0;
    for (const Shot &shot : shots()) {
        if (!wanted.isEmpty() && !wanted.contains(shot.name))
            continue;
        std::unique_ptr<QWidget> window = shot.make();
        window->resize(shot.size);
        window->show();
        // Layouts, deferred timers of zero length and the first paint settle before the grab.
        QTest::qWait(50);
        const QString file = out.filePath(shot.name + QStringLiteral(".png"));
        if (!window->grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return failures == 0 ? 0 : 1;
}
