#include "multiuser/multiuser_host.h"

#include <QSysInfo>
#include <QThread>

namespace {

QString sessionUserName()
{
    for (const char *variable : {"USER", "USERNAME", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return {};
}

} // namespace

MultiUserHost MultiUserHost::system()
{
    return {QSysInfo::machineHostName(), sessionUserName(),
            [] { return QDateTime::currentDateTime(); },
            [](std::chrono::milliseconds span) { QThread::msleep(span.count()); }};
}
