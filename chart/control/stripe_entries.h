#pragma once

#include "properties/property_table.h"

#include <optional>

// Where the property block keeps the stripe formats and colours of a stripe type
// (E_STRIPETYPE 1..5). Nothing for another type or an argument outside the type's table.

// The format of a type at a zoom level; the one year format ("YearFormat0") serves zoom 15.
[[nodiscard]] std::optional<PropertyId> stripeFormatEntry(long stripeType, long zoom);
// The back (SC_BACKGROUNDCOLOR) or fore (SC_FORECOLOR) colour of entry `index` of a type.
[[nodiscard]] std::optional<PropertyId> stripeColorEntry(long stripeType, long category, long index);
