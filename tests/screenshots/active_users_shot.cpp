/*
 * Builds the screenshot of the active-users window: a small timetable file is written to the
 * scratch folder, two multi-user sessions with different computer names are pointed at it, and the
 * window is built over the first session.
 */
#include "screenshots/screenshot_registry.h"

#include "multiuser/frm_active_users.h"
#include "multiuser/multi_user.h"

#include <QFile>

namespace {

using namespace korvane::screenshots;

// Two planners connected to one timetable: the window lists both.
std::unique_ptr<QWidget> activeUsers()
{
    const QString timetable = scratchFolder() + QStringLiteral("/active-users.rcd");
    QFile file(timetable);
    if (file.open(QIODevice::WriteOnly))
        file.write("timetable");
    file.close();
    // Static, so the sessions outlive this function; each call adds two more.
    static std::vector<std::unique_ptr<clsMultiUser>> planners;
    for (const char *computer : {"WORKSHOP-1", "OFFICE"}) {
        MultiUserHost host = MultiUserHost::system();
        host.computerName = QString::fromLatin1(computer);
        auto planner = std::make_unique<clsMultiUser>(std::move(host));
        planner->setFilename(timetable);
        planners.push_back(std::move(planner));
    }
    return std::make_unique<frmActiveUsers>(*planners.front());
}

const Registration shot{QStringLiteral("active-users"), {520, 260}, activeUsers};

} // namespace
