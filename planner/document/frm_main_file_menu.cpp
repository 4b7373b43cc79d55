/*
 * Menu commands that open, import, restart or reopen a timetable. Each pauses the main timer
 * through FileCommandScope, lets AskSave settle pending changes, then passes a path to Loadfile,
 * or an empty one so that Loadfile asks for it. RefreshRecentFiles reads the recent list from its
 * ini file, adds a new path to it and fills the menu actions. Each action keeps its path in its
 * data for RecentFileCommand. The active users window is created once and reused until it is
 * destroyed.
 */
#include "document/frm_main.h"

#include "common/process_state.h"
#include "config/ini_file.h"
#include "config/mru.h"
#include "config/settings_location.h"
#include "common/message.h"
#include "multiuser/frm_active_users.h"
#include "persist/server_address.h"
#include "prompts/dialogs.h"

#include <QAction>

namespace {

// Pauses the main window's timer around a file command; it stays stopped once the program is
// terminating.
class FileCommandScope
{
public:
    // Whether the timer was running is taken before stopping it, so the destructor restarts only a
    // timer that had been active.
    explicit FileCommandScope(QTimer &timer) : m_timer(timer), m_wasActive(timer.isActive())
    {
        m_timer.stop();
    }
    ~FileCommandScope()
    {
        if (m_wasActive && !Terminating())
            m_timer.start();
    }
    FileCommandScope(const FileCommandScope &) = delete;
    FileCommandScope &operator=(const FileCommandScope &) = delete;

private:
    QTimer &m_timer;
    bool m_wasActive;
};

// A menu text shows "&" as a mnemonic marker; a path keeps its own "&" by doubling it.
QString recentCaption(int position, const QString &path)
{
    QString shown = path;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Example: position 2 and "a&b.rcd" give "&2 a&&b.rcd", which the menu shows as "2 a&b.rcd"
    // with 2 as the mnemonic.
    return QLatin1Char('&') + QString::number(position) + QLatin1Char(' ') + shown;
}

} // namespace

void frmMain::NewTimetableCommand()
{
    const FileCommandScope scope(m_timer);
    if (!AskSave())
        return;
    // The user has answered the save question; the restart must not ask it again.
    m_dirty = false;
    // Restart closes this window and starts the program again. If the close is refused, nothing is
    // started.
    Restart(QStringLiteral("/NewFile"));
}

void frmMain::LoadCommand()
{
    const FileCommandScope scope(m_timer);
    if (!AskSave())
        return;
    bool import = false;
    // Loadfile may still set import to true when the chosen path ends in ".ars".
    Loadfile({}, import);
}

void frmMain::OpenAddressCommand()
{
    const FileCommandScope scope(m_timer);
    if (!AskSave())
        return;
    const std::optional<QString> address = activeDialogs().inputText(
        this, QStringLiteral("Open a timetable on a server"),
        QStringLiteral("Address (postgresql://[user@]host[:port]/database?timetable=NAME):"),
        ServerAddress::isAddress(m_currentFile) ? m_currentFile : QString());
    // A cancelled dialog gives no value, and blank input ends the command the same way.
    if (!address || address->trimmed().isEmpty())
        return;
    const QString text = address->trimmed();
    if (!ServerAddress::isAddress(text)) {
        ShowMessage(QStringLiteral("A server address starts with \"postgresql://\"."), QMessageBox::Ok,
                    QMessageBox::Critical);
        return;
    }
    bool import = false;
    Loadfile(text, import);
}

void frmMain::ImportCommand()
{
    const FileCommandScope scope(m_timer);
    if (!AskSave())
        return;
    bool import = true;
    // Starting with import true makes Loadfile offer the ".ars" filter and save the result beside
    // the source as ".rcd".
    Loadfile({}, import);
}

void frmMain::OpenTemplateCommand()
{
    const FileCommandScope scope(m_timer);
    if (!AskSave())
        return;
    LoadTemplate();
}

void frmMain::RecentFileCommand(int position)
{
    const FileCommandScope scope(m_timer);
    QAction *entry = m_fileActions.recent.at(static_cast<std::size_t>(position - 1));
    // The path is kept beside the caption: the caption escapes "&" and cannot be cut back.
    const QString path = entry->data().toString();
    // An entry without a path returns before AskSave, so nothing is asked.
    if (path.isEmpty() || !AskSave())
        return;
    bool import = false;
    Loadfile(path, import);
}

void frmMain::ShowActiveUsers()
{
    if (!m_activeUsers) {
        m_activeUsers = new frmActiveUsers(m_multiUser, this);
        m_activeUsers->setObjectName(QStringLiteral("frmActiveUsers"));
        m_activeUsers->setAttribute(Qt::WA_DeleteOnClose);
        // Clears the pointer when the window deletes itself on close, so the next call builds a
        // new one.
        connect(m_activeUsers, &QObject::destroyed, this, [this] { m_activeUsers = nullptr; });
    }
    m_activeUsers->show();
    m_activeUsers->raise();
}

void frmMain::RefreshRecentFiles(const QString &added)
{
    clsIniFile file(RecentFilesPath());
    clsMRU recent;
    recent.Load(file);
    // An empty path only rereads the list, as FirstActivation does, and writes nothing.
    if (!added.isEmpty()) {
        recent.Add(added);
        recent.Save(file);
    }
    // Entries past the list's count are left as they were; entries past RecentFileCount are never
    // filled.
    for (int position = 1; position <= recent.Count() && position <= RecentFileCount;
         ++position) {
        QAction *entry = m_fileActions.recent.at(static_cast<std::size_t>(position - 1));
        entry->setText(recentCaption(position, recent.Item(position)));
        entry->setData(recent.Item(position));
        entry->setVisible(true);
    }
    if (recent.Count() > 0)
        m_fileActions.recentSeparator->setVisible(true);
}
