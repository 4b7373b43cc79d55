/*
 * Opens the help targets (the manual, the note file, the web page and the support mail) through
 * OpenOrReport, so every failure is reported under the same source name. Paths are built from the
 * program's data folder and the documents folder. The note file is created empty first when it is
 * missing, so the desktop has a file to open. HandleHelpKey maps F1 and Ctrl+F1 to the manual and
 * the note file.
 */
#include "common/help_keys.h"

#include "common/data_folder.h"
#include "common/desktop_opener.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "config/settings_location.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>

namespace {

// The maker's addresses.
constexpr char WebPageAddress[] = "https://korvane.example.com/";
constexpr char SupportAddress[] = "support@korvane.example.com";

// The source name under which every help failure here is reported.
constexpr char HelpSource[] = "Sub:frmMain:mHelpI_Click";

bool openOrReport(const QUrl &target, const QString &shown)
{
    return OpenOrReport(target, shown, QString::fromLatin1(HelpSource));
}

bool openFile(const QString &path)
{
    // The URL comes from the local path, while the message shows the path with the platform's
    // native separators.
    return openOrReport(QUrl::fromLocalFile(path), QDir::toNativeSeparators(path));
}

} // namespace

QString ManualPath()
{
    return QDir(ProgramDataFolder()).filePath(QStringLiteral("manual.pdf"));
}

QString NotepadPath()
{
    // The folder text is joined without adding a separator, so it must already end in one.
    return DocumentsFolder() + QStringLiteral("HELP.TXT");
}

QUrl WebPageUrl()
{
    return QUrl(QString::fromLatin1(WebPageAddress));
}

QUrl SupportMailUrl()
{
    // The subject travels percent-encoded, blanks included.
    const QByteArray subject = QUrl::toPercentEncoding(QStringLiteral("Support Request:")
                                                       + ApplicationTitle() + QLatin1Char(' ')
                                                       + VersionText());
    // Strict parsing takes the already percent-encoded subject as given.
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(SupportAddress)
                    + QStringLiteral("?subject=") + QString::fromLatin1(subject),
                QUrl::StrictMode);
}

bool OpenManual()
{
    return openFile(ManualPath());
}

bool OpenNotepad()
{
    const QString path = NotepadPath();
    if (!QFile::exists(path)) {
        // Missing parent folders are made first. The empty file is closed again when created goes
        // out of scope.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile created(path);
        if (!created.open(QIODevice::WriteOnly)) {
            ReportException({FileNotFoundError, 0,
                             FillPlaceholders(QStringLiteral("Cannot create '%s': %s"),
                                              {QDir::toNativeSeparators(path),
                                               created.errorString()}),
                             {}},
                            QString::fromLatin1(HelpSource), true);
            // When the file cannot be created, it is reported and nothing is opened.
            return false;
        }
    }
    return openFile(path);
}

bool OpenWebPage()
{
    return openOrReport(WebPageUrl(), QString::fromLatin1(WebPageAddress));
}

bool SendSupportMail()
{
    return openOrReport(SupportMailUrl(), QString::fromLatin1(SupportAddress));
}

bool HandleHelpKey(const QKeyEvent &event)
{
    if (event.key() != Qt::Key_F1)
        return false;
    // The keypad flag is masked out so that only "no modifier" or "Ctrl alone" match. Shift+F1 or
    // Alt+F1 return false and are left to the window.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier)
        OpenManual();
    else if (modifiers == Qt::ControlModifier)
        OpenNotepad();
    else
        return false;
    // True even when the opening failed, since that failure was already reported.
    return true;
}
