// A planner stand-in for the coordination tests: one clsMultiUser driven by commands on stdin,
// one answer line per command on stdout.
//
//   open PATH        set Filename (connect)              -> ok
//   edit             TransactionBeginn                   -> 1 | 0
//   editok           EditOk(false)                       -> 1 | 0
//   commit           TransactionCommit                   -> 1
//   release          ReleaseFile                         -> 1 | 0
//   users            GetUsers                            -> count
//   needsync         NeedSync                            -> 1 | 0
//   syncdone         SyncDone                            -> ok
//   save             change the timetable, Filename again, write the save stamp -> ok
//   ownstamp         SaveStampIsOwn                      -> 1 | 0
//   id               the connection ID
//   state            unavailable=U panics=P statuses=S
//   messages         the message boxes shown so far, joined by " | "
//   hold / unhold    keep the lock file locked until unhold -> held | busy | ok
//   stress N LOG [K] take and give back the edit lock N times, witnessing each hold in LOG
//                    -> done V  (V: holds that found record 1 not naming this process);
//                    with K > 0 the process kills itself (SIGKILL) at the K-th step, four
//                    steps a round: lock taken, hold witnessed, end witnessed, lock given back
//   quit             leave without releasing
//
// Options: --computer NAME, --user NAME.
#include "multiuser/lock_file.h"
#include "multiuser/multi_user.h"
#include "prompts/dialogs.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>
#include <random>
#include <string>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

class PrintingDialogs final : public SilentDialogs
{
public:
    QStringList shown;

    QMessageBox::StandardButton messageBox(QWidget *, const QString &, const QString &text,
                                           QMessageBox::StandardButtons, QMessageBox::Icon,
                                           QMessageBox::StandardButton) override
    {
        shown.append(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return QMessageBox::Ok;
    }
};

// Appends one line with a single write: O_APPEND keeps the lines of all clients whole.
void appendLine(const QString &path, const QString &line)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0)
        return;
    const QByteArray bytes = line.toUtf8() + '\n';
    [[maybe_unused]] const ssize_t written = ::write(fd, bytes.constData(), bytes.size());
    ::close(fd);
}

// Record 1 as it stands, read under the lock file's lock like any planner would.
bool recordOneNames(const clsMultiUser &multiUser)
{
    clsLockFile file;
    for (;;) {
        const auto status = file.open(multiUser.LockfileName(), clsLockFile::Mode::ExistingOnly,
                                      std::chrono::milliseconds(100));
        if (status == clsLockFile::Status::Opened)
            return file.recordCount() > 0 && file.read(0).isHeldBy(multiUser.ID());
        if (status != clsLockFile::Status::Busy)
            return false;
    }
}

class Client
{
public:
    explicit Client(MultiUserHost host) : m_multiUser(std::move(host))
    {
        QObject::connect(&m_multiUser, &clsMultiUser::PanicAbort, [this] { ++m_panics; });
        QObject::connect(&m_multiUser, &clsMultiUser::ShowStatus,
                         [this](bool &, const QString &) { ++m_statuses; });
    }

    QString run(const QString &command, const QString &argument)
    {
        if (command == QLatin1String("open")) {
            m_multiUser.setFilename(argument);
            return QStringLiteral("ok");
        }
        if (command == QLatin1String("edit"))
            return flag(m_multiUser.TransactionBeginn());
        if (command == QLatin1String("editok"))
            return flag(m_multiUser.EditOk(false));
        if (command == QLatin1String("commit"))
            return flag(m_multiUser.TransactionCommit());
        if (command == QLatin1String("release"))
            return flag(m_multiUser.ReleaseFile());
        if (command == QLatin1String("users")) {
            QList<ActiveUser> users;
            return QString::number(m_multiUser.GetUsers(users));
        }
        if (command == QLatin1String("needsync"))
            return flag(m_multiUser.NeedSync());
        if (command == QLatin1String("syncdone")) {
            m_multiUser.SyncDone();
            return QStringLiteral("ok");
        }
        if (command == QLatin1String("save"))
            return save();
        if (command == QLatin1String("ownstamp"))
            return flag(m_multiUser.SaveStampIsOwn());
        if (command == QLatin1String("id"))
            return m_multiUser.ID();
        if (command == QLatin1String("state"))
            return QStringLiteral("unavailable=%1 panics=%2 statuses=%3")
                .arg(flag(m_multiUser.Unavailable()))
                .arg(m_panics)
                .arg(m_statuses);
        if (command == QLatin1String("messages"))
            return dialogs.shown.join(QStringLiteral(" | "));
        if (command == QLatin1String("hold"))
            return hold();
        if (command == QLatin1String("unhold")) {
            m_held.close();
            return QStringLiteral("ok");
        }
        if (command == QLatin1String("stress"))
            return stress(argument.section(QLatin1Char(' '), 0, 0).toInt(),
                          argument.section(QLatin1Char(' '), 1, 1),
                          argument.section(QLatin1Char(' '), 2, 2).toInt());
        return QStringLiteral("unknown command");
    }

    PrintingDialogs dialogs;

private:
    static QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

    // What a save does to the files: the timetable changes, the file is handed to the
    // coordinator again (ending edit mode) and a new stamp is written.
    QString save()
    {
        QFile timetable(m_multiUser.Filename());
        if (!timetable.open(QIODevice::Append))
            return QStringLiteral("cannot write");
        timetable.write("saved\n");
        timetable.close();
        m_multiUser.setFilename(m_multiUser.Filename());
        return m_multiUser.WriteSaveStamp() ? QStringLiteral("ok") : QStringLiteral("no stamp");
    }

    QString hold()
    {
        const auto status = m_held.open(m_multiUser.LockfileName(),
                                        clsLockFile::Mode::CreateIfMissing,
                                        std::chrono::seconds(5));
        return status == clsLockFile::Status::Opened ? QStringLiteral("held")
                                                     : QStringLiteral("busy");
    }

    QString stress(int rounds, const QString &log, int killAtStep)
    {
        int step = 0;
        const auto reached = [&] {
            if (++step == killAtStep)
                ::raise(SIGKILL);
        };
        std::mt19937 random(static_cast<unsigned>(::getpid()));
        std::uniform_int_distribution<int> pause(0, 200);
        const auto backOff = [&] {
            std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        };
        const QString me = QString::number(::getpid());
        int violations = 0;
        for (int round = 0; round < rounds; ++round) {
            while (!m_multiUser.TransactionBeginn()) {
                if (m_multiUser.Unavailable())
                    return QStringLiteral("unavailable");
                std::this_thread::yield();
            }
            reached();
            appendLine(log, QStringLiteral("B ") + me);
            reached();
            if (!recordOneNames(m_multiUser))
                ++violations;
            appendLine(log, QStringLiteral("E ") + me);
            reached();
            m_multiUser.TransactionCommit();
            reached();
            backOff();
        }
        return QStringLiteral("done %1").arg(violations);
    }

    clsMultiUser m_multiUser;
    clsLockFile m_held;
    int m_panics = 0;
    int m_statuses = 0;
};

QString option(const QStringList &arguments, const QString &name, const QString &fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    MultiUserHost host = MultiUserHost::system();
    host.computerName = option(arguments, QStringLiteral("--computer"), host.computerName);
    host.userName = option(arguments, QStringLiteral("--user"), host.userName);

    Client client(std::move(host));
    installDialogs(&client.dialogs);

    std::string line;
    while (std::getline(std::cin, line)) {
        const QString text = QString::fromStdString(line).trimmed();
        const QString command = text.section(QLatin1Char(' '), 0, 0);
        if (command == QLatin1String("quit"))
            break;
        std::cout << client.run(command, text.section(QLatin1Char(' '), 1)).toStdString()
                  << std::endl;
    }
    installDialogs(nullptr);
    return 0;
}
