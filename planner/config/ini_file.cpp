/*
 * Reads and rewrites INI-style settings on top of the raw line access in ini_file_access. Each
 * read scans the file's lines afresh. Each write hands a change to edit, which locks and rewrites
 * the file. An edit that finds binary content moves the file aside through replaceDamaged and
 * tries once more. report turns every access result into true or false and shows the user a
 * message for failures. A folder that cannot be created is reported only once per process, through
 * a static set shared by every instance.
 */
#include "config/ini_file.h"

#include "common/clock.h"
#include "common/leading_number.h"
#include "common/message.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

void showError(const QString &text)
{
    ShowMessage(text, QMessageBox::Ok, QMessageBox::Critical);
}

[[nodiscard]] bool isBlank(const QString &name)
{
    return name.trimmed().isEmpty();
}

[[nodiscard]] QString header(const QString &section)
{
    return QLatin1Char('[') + section + QLatin1Char(']');
}

// Names are found in any letter case; the line is compared as it stands, leading blanks included.
[[nodiscard]] bool beginsWith(const QString &line, const QString &prefix)
{
    return line.startsWith(prefix, Qt::CaseInsensitive);
}

[[nodiscard]] bool isHeader(const QString &line)
{
    return line.startsWith(QLatin1Char('['));
}

// A settings file with binary damage is kept for inspection under another name; the settings
// start again from their defaults in a fresh file.
const QString DamagedMessage =
    QStringLiteral("The settings file was damaged and has been moved aside to %1. "
                   "The settings start again from their defaults.");

const QString NoFolderMessage =
    QStringLiteral("The folder '%1' for the settings file cannot be created. The program goes on "
                   "with its default settings and does not keep changes to them.");

// Says once per process that a folder cannot be made: every setting written would say it again.
void reportMissingFolder(const QString &folder)
{
    // Static, so it lasts for the whole process; it holds the absolute folder paths already
    // reported.
    static QSet<QString> reported;
    if (reported.contains(folder))
        return;
    reported.insert(folder);
    ShowMessage(NoFolderMessage.arg(QDir::toNativeSeparators(folder)), QMessageBox::Ok,
                QMessageBox::Warning);
}

[[nodiscard]] QString folderOf(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

} // namespace

bool clsIniFile::EnsureFolder() const
{
    // An empty file name is not an error here: editIniLines then answers Missing, which report
    // counts as success.
    if (m_filename.isEmpty())
        return true;
    const QString folder = folderOf(m_filename);
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return true;
    reportMissingFolder(folder);
    return false;
}

IniLines clsIniFile::readLines() const
{
    IniReadResult read = readIniLines(m_filename, m_retry);
    // Only a timeout is shown. A missing or binary file reads silently as no lines, so every value
    // takes its default.
    if (read.status == IniAccess::Unavailable)
        showError(QStringLiteral("Timeout accessing file: ") + m_filename);
    return read.status == IniAccess::Done ? read.lines : IniLines{};
}

bool clsIniFile::edit(bool createMissing, const std::function<bool(IniLines &)> &change)
{
    if (createMissing && !EnsureFolder())
        return false;
    const IniAccess result = editIniLines(m_filename, m_retry, createMissing, change);
    // A binary file is tried once more after the move. With createMissing the retry starts a fresh
    // file; without it the retry finds the file missing. When the move fails, the NotText result
    // goes to report as an error.
    if (result == IniAccess::NotText && replaceDamaged())
        return report(editIniLines(m_filename, m_retry, createMissing, change));
    return report(result);
}

bool clsIniFile::replaceDamaged()
{
    QString aside;
    switch (moveDamagedIniAside(m_filename, m_retry, Today(), aside)) {
    case IniAccess::Done:
        ShowMessage(DamagedMessage.arg(aside), QMessageBox::Ok, QMessageBox::Warning);
        return true;
    case IniAccess::Unchanged: // another planner moved it first
    case IniAccess::Missing:
        return true;
    default:
        return false;
    }
}

bool clsIniFile::report(IniAccess result) const
{
    switch (result) {
    case IniAccess::Done:
    case IniAccess::Unchanged:
    case IniAccess::Missing:
        return true;
    case IniAccess::Unavailable:
        showError(QStringLiteral("Timeout accessing file: ") + m_filename);
        return false;
    case IniAccess::NoFolder: // removed since EnsureFolder looked
        reportMissingFolder(folderOf(m_filename));
        return false;
    case IniAccess::NotText: // damaged, and it could not be moved out of the way
    case IniAccess::WriteFailed:
        showError(QStringLiteral("Error recreating file: ") + m_filename);
        return false;
    }
    return false;
}

QString clsIniFile::ReadProfileString(const QString &Section, const QString &KeyName,
                                      const QString &Default) const
{
    // Blank names give empty text, not Default.
    if (isBlank(Section) || isBlank(KeyName))
        return {};
    const QString sectionHeader = header(Section);
    const QString keyPrefix = KeyName + QLatin1Char('=');
    bool inSection = false;
    for (const QByteArray &bytes : readLines()) {
        const QString line = iniText(bytes);
        if (!inSection) {
            // The header line itself is never taken as a key. A header preceded by blanks is not
            // found here.
            inSection = beginsWith(line, sectionHeader);
            continue;
        }
        // Only the first matching section is searched, since the next header ends it. Example:
        // with [A] / X=1 / [B] / X=2, reading A,X gives 1, and reading A,Y stops at [B] and gives
        // the default.
        if (isHeader(line))
            return Default;
        if (beginsWith(line, keyPrefix))
            return line.mid(keyPrefix.size());
    }
    return Default;
}

long clsIniFile::ReadProfileInt(const QString &Section, const QString &KeyName, long Default) const
{
    // Default goes in as text, so a missing key parses back to it; LeadingInteger also falls back
    // to Default for text with no leading number.
    return LeadingInteger(ReadProfileString(Section, KeyName, QString::number(Default)), Default);
}

bool clsIniFile::ReadProfileBol(const QString &Section, const QString &KeyName, bool Default) const
{
    // Any nonzero number reads as true, so a stored 2 is true.
    return ReadProfileInt(Section, KeyName, Default ? 1 : 0) != 0;
}

QStringList clsIniFile::ReadProfileSection(const QString &Section) const
{
    const QString sectionHeader = header(Section);
    QStringList result;
    bool inSection = false;
    for (const QByteArray &bytes : readLines()) {
        // The line is trimmed before the checks, unlike in the key readers, so an indented header
        // still ends the section. Lines come back whole, as key=value text.
        const QString line = iniText(bytes).trimmed();
        if (!inSection) {
            inSection = beginsWith(line, sectionHeader);
            continue;
        }
        if (isHeader(line))
            break;
        if (!line.isEmpty() && !line.startsWith(QLatin1Char(';')))
            result.append(line);
    }
    return result;
}

bool clsIniFile::WriteProfileString(const QString &Section, const QString &KeyName,
                                    const QString &KeyValue)
{
    if (isBlank(Section))
        return true;
    const QString sectionHeader = header(Section);
    const QString keyPrefix = KeyName + QLatin1Char('=');
    // The key is written in upper case whatever case it was found in, so a found line is replaced
    // rather than kept in its own case.
    const QByteArray keyLine = iniBytes(KeyName.toUpper() + QLatin1Char('=') + KeyValue);
    return edit(true, [&](IniLines &lines) {
        bool inSection = false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = iniText(lines[i]);
            if (!inSection) {
                inSection = beginsWith(line, sectionHeader);
                continue;
            }
            // A new key goes just before the next section's header. Example: [RECENT] / FILE2=y /
            // [OTHER] with key File1 and value x becomes [RECENT] / FILE2=y / FILE1=x / [OTHER].
            if (isHeader(line)) {
                lines.insert(i, keyLine);
                return true;
            }
            if (beginsWith(line, keyPrefix)) {
                lines[i] = keyLine;
                return true;
            }
        }
        // When no section is found, an upper-case header and the key go at the end; in a file just
        // created they follow its one empty line. The change always returns true, so the file is
        // rewritten even when the value is the same.
        if (!inSection)
            lines.append(iniBytes(header(Section.toUpper())));
        lines.append(keyLine);
        return true;
    });
}

bool clsIniFile::WriteProfileInt(const QString &Section, const QString &KeyName, long KeyValue)
{
    return WriteProfileString(Section, KeyName, QString::number(KeyValue));
}

bool clsIniFile::WriteProfileBol(const QString &Section, const QString &KeyName, bool KeyValue)
{
    return WriteProfileString(Section, KeyName,
                              KeyValue ? QStringLiteral("1") : QStringLiteral("0"));
}

bool clsIniFile::DeleteProfileSection(const QString &Section)
{
    if (isBlank(Section))
        return true;
    const QString sectionHeader = header(Section);
    // createMissing is false, so deleting from a missing file creates nothing and counts as
    // success.
    return edit(false, [&](IniLines &lines) {
        IniLines kept;
        bool inSection = false;
        for (const QByteArray &bytes : lines) {
            const QString line = iniText(bytes);
            // Every header decides afresh, so lines before the first header are kept and each
            // repeat of the section is dropped.
            if (isHeader(line))
                inSection = beginsWith(line, sectionHeader);
            if (!inSection)
                kept.append(bytes);
        }
        // Returning false when nothing was dropped leaves the file unwritten.
        if (kept.size() == lines.size())
            return false;
        lines = kept;
        return true;
    });
}
