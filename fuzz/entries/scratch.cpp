/*
 * Scratch files and process setup for the fuzz entries. There is one temporary folder per process,
 * emptied and refilled for each input. An abort path prints the rule that broke. A one-time
 * application setup serves runs outside a test.
 */
#include "entries/scratch.h"

#include "entries/fuzz_entries.h"

#include "prompts/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace korvane::fuzz {

namespace {

const QTemporaryDir &scratch()
{
    // Static, so the folder is made on first use and removed at normal exit; abort() skips that
    // removal.
    static QTemporaryDir folder;
    if (!folder.isValid())
        broken("no scratch folder");
    return folder;
}

} // namespace

QString freshScratchFolder()
{
    QDir folder(scratch().path());
    // Only files, hidden ones included, are removed.
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(entry);
    return folder.path();
}

QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    const QString path = scratch().filePath(name);
    QFile file(path);
    // A short write also counts as failure, so an entry never reads a truncated input.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        broken("scratch file not written");
    return path;
}

void broken(const char *rule)
{
    std::fprintf(stderr, "fuzz rule broken: %s\n", rule);
    std::abort();
}

void initialiseStandalone()
{
    // When an application already exists, as under the replay test, it and its dialogs are left
    // alone.
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QApplication keeps using them for as long as it lives.
    static int argc = 1;
    static char name[] = "korvane-fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    static SilentDialogs silent;
    installDialogs(&silent);
}

} // namespace korvane::fuzz
