/*
 * Gives a desktop without the companion program its automation: creating any object fails with a
 * ChartError that names the class.
 */
#include "external/companion_automation.h"

#include "model/chart_error.h"

namespace {

constexpr long CannotCreateObject = 429;

} // namespace

std::unique_ptr<iAutomationObject> NoCompanionAutomation::CreateObject(const QString &className)
{
    throw ChartError(CannotCreateObject,
                     QStringLiteral("Cannot create the object '") + className + QLatin1Char('\''));
}
