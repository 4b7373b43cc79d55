/*
 * Sends opening requests to a test-installed opener when one is set, and otherwise to a
 * DesktopServicesOpener that passes the URL to QDesktopServices. OpenOrReport uses whichever
 * opener is active and reports a refusal through ReportException, naming the shown text rather
 * than the URL.
 */
#include "common/desktop_opener.h"

#include "common/message.h"
#include "common/placeholders.h"

#include <QDesktopServices>

namespace {

class DesktopServicesOpener final : public iDesktopOpener
{
public:
    bool open(const QUrl &target) override { return QDesktopServices::openUrl(target); }
};

iDesktopOpener *&installedOpener()
{
    // A function-local static shared by installOpener and activeOpener. It starts null, which
    // means the desktop opener.
    static iDesktopOpener *opener = nullptr;
    return opener;
}

} // namespace

iDesktopOpener &activeOpener()
{
    static DesktopServicesOpener desktop;
    iDesktopOpener *opener = installedOpener();
    return opener ? *opener : desktop;
}

void installOpener(iDesktopOpener *opener)
{
    installedOpener() = opener;
}

bool OpenOrReport(const QUrl &target, const QString &shown, const QString &source)
{
    if (activeOpener().open(target))
        return true;
    ReportException({FileNotFoundError, 0, FillPlaceholders(QStringLiteral("Cannot open '%s'"), {shown}),
                     {}},
                    source, true);
    return false;
}
