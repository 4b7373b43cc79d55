/*
 * Maps a stripe type to the property-block entries for its format and colours through a fixed
 * five-row table. Each lookup finds the type's row first and gives nothing when the type is
 * absent.
 */
#include "control/stripe_entries.h"

#include "timescale/heading_stripes.h"

#include <array>

namespace {

// One table row: the stripe type, the group its colour entries belong to, and the prefix of its
// format entries.
struct StripeEntries {
    long type;
    StripeGroup group;
    const char *formatPrefix;
};

constexpr std::array<StripeEntries, 5> stripeEntries{{
    {ST_WEEKDAY, StripeGroup::Day, "Day"},
    {ST_MONTH, StripeGroup::Month, "Month"},
    {ST_QUARTER, StripeGroup::Quarter, "Quarter"},
    {ST_YEAR, StripeGroup::Year, "Year"},
    {ST_WEEK, StripeGroup::Week, "Week"},
}};

const StripeEntries *entriesOf(long stripeType)
{
    for (const StripeEntries &e : stripeEntries) {
        if (e.type == stripeType)
            return &e;
    }
    return nullptr;
}

} // namespace

std::optional<PropertyId> stripeFormatEntry(long stripeType, long zoom)
{
    const StripeEntries *e = entriesOf(stripeType);
    if (!e)
        return std::nullopt;
    // Year stripes have one format, so the zoom becomes 0: Year at zoom 15 gives ("Year", 0),
    // while Month at zoom 7 gives ("Month", 7).
    return stripeFormatId(QString::fromLatin1(e->formatPrefix), stripeType == ST_YEAR ? 0 : int(zoom));
}

std::optional<PropertyId> stripeColorEntry(long stripeType, long category, long index)
{
    const StripeEntries *e = entriesOf(stripeType);
    const bool validCategory = category == SC_BACKGROUNDCOLOR || category == SC_FORECOLOR;
    // Valid indexes are 0 up to one below the type's appearance count; the last argument asks for
    // the fore colour.
    if (!e || !validCategory || index < 0 || index >= stripeAppearanceCount(stripeType))
        return std::nullopt;
    return stripeColorId(e->group, int(index), category == SC_FORECOLOR);
}
