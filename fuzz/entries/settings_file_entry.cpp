/*
 * Feeds the input to the settings code as an INI file. Every read call runs over a grid of
 * sections and keys, then the option, recent-file and window-place loaders run. A final write must
 * read back as written.
 */
#include "entries/fuzz_entries.h"
#include "entries/scratch.h"

#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/mru.h"
#include "config/window_places.h"

#include <QWidget>

namespace korvane::fuzz {

namespace {

// Names the planner reads, and a few that stress the matching (letter case, blanks, brackets).
const char *const Sections[] = {"General", "Confirmations", "RECENT", "ScreenLayout", "Fuzz",
                                "general ", "[General]", ""};
const char *const Keys[] = {"BackupDays", "SaveAuto", "File1", "frmMain", "Key", "key ", "=", ""};

} // namespace

void settingsFile(const QByteArray &bytes)
{
    (void)freshScratchFolder();
    const QString path = writeScratchFile(QStringLiteral("VIREVI.INI"), bytes);
    clsIniFile ini(path);
    ini.setRetryPolicy({1, std::chrono::milliseconds(0)});
    for (const char *section : Sections) {
        (void)ini.ReadProfileSection(QString::fromLatin1(section));
        // Each of the 8 keys is read under each of the 8 sections, 64 pairs, through the string,
        // integer and boolean reads.
        for (const char *key : Keys) {
            (void)ini.ReadProfileString(QString::fromLatin1(section), QString::fromLatin1(key),
                                        QStringLiteral("default"));
            (void)ini.ReadProfileInt(QString::fromLatin1(section), QString::fromLatin1(key), 7);
            (void)ini.ReadProfileBol(QString::fromLatin1(section), QString::fromLatin1(key), true);
        }
    }
    const clsGeneralOptions options(ini);
    (void)options.BackupDays();
    clsMRU recent;
    recent.Load(ini);
    // The widget is never shown; it only receives the stored place and position for "frmMain".
    QWidget window;
    RestoreWindowPlace(ini, window, QStringLiteral("frmMain"));
    RestoreWindowPosition(ini, window, QStringLiteral("frmMain"));

    // The write comes last, so every read above sees the fuzzed bytes untouched.
    const QString value = QStringLiteral("written value");
    if (!ini.WriteProfileString(QStringLiteral("Fuzz"), QStringLiteral("Key"), value))
        broken("a settings write failed");
    // The empty default differs from the non-empty value written, so a missing key also fails this
    // check.
    if (ini.ReadProfileString(QStringLiteral("Fuzz"), QStringLiteral("Key"), {}) != value)
        broken("a written key does not read back");
}

} // namespace korvane::fuzz
