/*
 * Maps interval codes to DateInterval units, ignoring letter case, and units back to codes,
 * through one shared table.
 */
#include "timescale/interval.h"

#include <array>
#include <utility>

namespace {

// Matching compares whole codes, so "y" and "w" never match "yyyy" or "ww". Each unit appears
// once, so the reverse lookup is unambiguous.
constexpr std::array<std::pair<const char *, DateInterval>, 10> intervalCodes{{
    {"yyyy", DateInterval::Year},
    {"q", DateInterval::Quarter},
    {"m", DateInterval::Month},
    {"y", DateInterval::DayOfYear},
    {"d", DateInterval::Day},
    {"w", DateInterval::WeekDay},
    {"ww", DateInterval::Week},
    {"h", DateInterval::Hour},
    {"n", DateInterval::Minute},
    {"s", DateInterval::Second},
}};

} // namespace

std::optional<DateInterval> parseInterval(const QString &code)
{
    for (const auto &[text, interval] : intervalCodes) {
        if (code.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return interval;
    }
    return std::nullopt;
}

QString intervalCode(DateInterval interval)
{
    for (const auto &[text, unit] : intervalCodes) {
        if (unit == interval)
            return QString::fromLatin1(text);
    }
    // Reached only for a unit not in the table; the result is then an empty string.
    return {};
}
