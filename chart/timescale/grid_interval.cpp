#include "timescale/grid_interval.h"

#include "model/chart_error.h"
#include "model/numeric_text.h"

#include <array>

namespace {

constexpr long InvalidGridIntervalNumber = 50170;

bool isGridUnit(const QString &interval)
{
    static constexpr std::array<const char *, 8> units{"n", "s", "h", "d", "ww", "m", "q", "yyyy"};
    for (const char *unit : units) {
        if (interval == QLatin1String(unit))
            return true;
    }
    return false;
}

} // namespace

std::optional<GridSpacing> parseGridInterval(const QString &text)
{
    const QString lower = text.toLower();
    if (lower.isEmpty())
        return std::nullopt;
    qsizetype digits = 0;
    while (digits < lower.size() && lower[digits] >= QLatin1Char('0') && lower[digits] <= QLatin1Char('9'))
        ++digits;
    if (digits == 0)
        throw ChartError(ChartErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
    const long factor = roundToLong(lower.left(digits).toDouble());
    // The interval follows as many characters as the factor has decimal digits ("015n" -> "5n").
    const QString interval = lower.mid(QString::number(factor).size());
    // A zero factor would give a grid with no step: snapping and grid lines could not advance.
    if (!isGridUnit(interval) || factor == 0)
        throw ChartError(InvalidGridIntervalNumber, QStringLiteral("Invalid GridInterval"));
    return GridSpacing{factor, interval};
}

QString gridIntervalText(const GridSpacing &spacing)
{
    return QString::number(spacing.factor) + spacing.interval;
}
