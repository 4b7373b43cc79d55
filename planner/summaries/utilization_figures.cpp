/*
 * Turns booked and available minutes into the percentage text and colour level of one utilization
 * cell.
 */
#include "summaries/utilization_figures.h"

#include <array>
#include <cmath>

namespace {

// Upper bound of each level from 1 on, and whether the bound itself still belongs to it.
struct LevelBand {
    double bound;
    bool inclusive;
};
// Band 1 stops short of 25.1, while the others include their bound. So 25.1 and 50.1 are level 2,
// 100.1 is level 4, and anything above 100.1 falls through to level 5.
constexpr std::array<LevelBand, 4> LevelBands{{
    {25.1, false},
    {50.1, true},
    {85.1, true},
    {100.1, true},
}};

QString twoDecimals(double value, const QLocale &locale)
{
    // Works on a copy, so the caller's locale keeps its options. Without the group separator,
    // 1234.5 hours reads 1234.50 rather than 1,234.50.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', 2);
}

QString hours(long minutes, const QLocale &locale)
{
    return twoDecimals(double(minutes) / 60.0, locale);
}

} // namespace

double UtilizationPercent(long booked, long capacity)
{
    if (booked == 0 || capacity == 0)
        return 0;
    // Rounded to four decimals: 150 of 480 minutes gives 31.25.
    return std::round(double(booked) * 100.0 / double(capacity) * 10000.0) / 10000.0;
}

int UtilizationLevel(double percent)
{
    if (percent == 0)
        return 0;
    for (std::size_t band = 0; band < LevelBands.size(); ++band) {
        const LevelBand &limit = LevelBands[band];
        if (percent < limit.bound || (limit.inclusive && percent == limit.bound))
            return int(band) + 1;
    }
    return UtilizationLevelCount - 1;
}

UtilizationFigure UtilizationCell(long booked, long capacity, const QLocale &locale)
{
    const QString amounts = QStringLiteral(" (%1/%2)").arg(hours(booked, locale),
                                                           hours(capacity, locale));
    // Booked time with no capacity would divide by zero, so it gets the top level instead.
    if (booked > 0 && capacity <= 0)
        return {QStringLiteral(">100%") + amounts, UtilizationLevelCount - 1};
    const double percent = UtilizationPercent(booked, capacity);
    return {twoDecimals(percent, locale) + QLatin1Char('%') + amounts, UtilizationLevel(percent)};
}
