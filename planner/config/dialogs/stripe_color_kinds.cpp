/*
 * Describes the four kinds of stripe colour settings and names the entries of each kind. Kinds 0
 * to 3 index the Kinds table, and stripeColorEntryNames uses the same numbers in its switch.
 */
#include "config/dialogs/stripe_color_kinds.h"

#include "timescale/date_format.h"
#include "timescale/date_time.h"
#include "timescale/views.h"

#include <array>

namespace {

constexpr std::array<StripeColorKind, StripeColorKindCount> Kinds{{
    {ST_WEEKDAY, "Color settings weekdays"},
    {ST_MONTH, "Color settings months"},
    {ST_QUARTER, "Color settings quarters"},
    {ST_YEAR, "Color settings years"},
}};

constexpr int Quarters = 4;
constexpr int YearDigits = 10;

[[nodiscard]] DateTime dayOf2000(int month, int day)
{
    // The year only supplies real dates to format.
    return DateTime(dayNumberFromCivil(2000, month, day));
}

} // namespace

const StripeColorKind *stripeColorKind(int kind)
{
    // Any kind outside 0 to 3 gives nullptr.
    return kind >= 0 && kind < StripeColorKindCount ? &Kinds[std::size_t(kind)] : nullptr;
}

QStringList stripeColorEntryNames(int kind, const QLocale &locale)
{
    QStringList names;
    switch (kind) {
    case 0:
        // 2 January 2000 was a Sunday.
        for (int day = 2; day <= 8; ++day)
            names.append(FormatDate(dayOf2000(1, day), QStringLiteral("dddd"), locale));
        break;
    case 1:
        for (int month = 1; month <= 12; ++month)
            names.append(FormatDate(dayOf2000(month, 1), QStringLiteral("mmmm"), locale));
        break;
    case 2:
        for (int quarter = 1; quarter <= Quarters; ++quarter)
            names.append(QString::number(quarter) + QStringLiteral(". Quarter"));
        break;
    case 3:
        // Ten entries, for last digits 0 to 9.
        for (int digit = 0; digit < YearDigits; ++digit)
            names.append(QStringLiteral("Last digit ") + QString::number(digit));
        break;
    default:
        break;
    }
    // An unknown kind yields an empty list.
    return names;
}
