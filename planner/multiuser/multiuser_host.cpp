#include "multiuser/multiuser_host.h"

#include "common/clock.h"

#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace {

QString sessionUserName()
{
    for (const char *variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    // A session started without a login (a service, a remote start) sets none of them; the
    // account still has its name.
    if (const passwd *account = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(account->pw_name);
    return {};
}

} // namespace

MultiUserHost MultiUserHost::system()
{
    return {QSysInfo::machineHostName(), sessionUserName(),
            [] { return QDateTime::currentDateTime(); },
            [](std::chrono::milliseconds span) { Wait(span); }};
}
