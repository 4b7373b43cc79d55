/*
 * Holds the menu texts of the sixteen zoom levels, finest first, and steps a zoom level one place
 * finer or coarser without ever leaving the list.
 */
#include "document/resolution.h"

#include <algorithm>

const QStringList &ResolutionTexts()
{
    static const QStringList texts{
        QStringLiteral("1 Second"),   QStringLiteral("5 Seconds"),  QStringLiteral("10 Seconds"),
        QStringLiteral("15 Seconds"), QStringLiteral("30 Seconds"), QStringLiteral("1 Minute"),
        QStringLiteral("5 Minutes"),  QStringLiteral("10 Minutes"), QStringLiteral("15 Minutes"),
        QStringLiteral("30 Minutes"), QStringLiteral("1 Hour"),     QStringLiteral("3 Hours"),
        QStringLiteral("6 Hours"),    QStringLiteral("12 Hours"),   QStringLiteral("1 Day"),
        QStringLiteral("1 Week"),
    };
    return texts;
}

int FinerResolution(int zoom)
{
    // Clamping keeps the result in 0 to ResolutionCount - 1: zoom 0 stays 0, and an out-of-range
    // 20 comes back as 15.
    return std::clamp(zoom - 1, 0, ResolutionCount - 1);
}

int CoarserResolution(int zoom)
{
    return std::clamp(zoom + 1, 0, ResolutionCount - 1);
}
